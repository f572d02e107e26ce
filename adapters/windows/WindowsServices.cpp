#include "adapters/windows/WindowsServices.h"

#include "adapters/windows/AdvapiRegistry.h"
#include "adapters/windows/CommonFileDialog.h"
#include "adapters/windows/HtmlHelpViewer.h"
#include "adapters/windows/MsxmlDocument.h"
#include "adapters/windows/WindowsFileSystem.h"
#include "adapters/windows/WindowsLocale.h"
#include "adapters/windows/WindowsMessageBoxes.h"

namespace kelvarin::windows {

Services windowsServices() {
    Services bundle;
    bundle.messageBox = std::make_shared<WindowsMessageBoxes>();
    bundle.fileDialog = std::make_shared<CommonFileDialog>();
    bundle.help = std::make_shared<HtmlHelpViewer>();
    bundle.fileSystem = std::make_shared<WindowsFileSystem>();
    bundle.registry = std::make_shared<AdvapiRegistry>();
    bundle.locale = std::make_shared<WindowsLocale>();
    bundle.xml = std::make_shared<MsxmlDomFactory>();
    return bundle;
}

}  // namespace kelvarin::windows
