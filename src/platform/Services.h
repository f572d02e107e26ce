// The per-thread bundle of platform services that every layer above platform reaches.
#pragma once

#include <memory>

#include "platform/FileDialogService.h"
#include "platform/FileSystem.h"
#include "platform/HelpService.h"
#include "platform/LocaleProvider.h"
#include "platform/MessageBoxService.h"
#include "platform/Registry.h"
#include "platform/XmlDom.h"

namespace kelvarin {

struct Services {
    std::shared_ptr<MessageBoxService> messageBox;
    std::shared_ptr<FileDialogService> fileDialog;
    std::shared_ptr<HelpService> help;
    std::shared_ptr<FileSystem> fileSystem;
    std::shared_ptr<Registry> registry;
    std::shared_ptr<LocaleProvider> locale;
    std::shared_ptr<XmlDomFactory> xml;
};

// The services of this thread's context. A service that was never installed raises error 91 when
// used through the accessors below, never a null dereference.
Services& services();
// Replaces the context's bundle (production set-up, or a test's fakes).
void installServices(Services bundle);

MessageBoxService& messageBoxService();
FileDialogService& fileDialogService();
HelpService& helpService();
FileSystem& fileSystem();
Registry& registry();
LocaleProvider& localeProvider();
XmlDomFactory& xmlDomFactory();

}  // namespace kelvarin
