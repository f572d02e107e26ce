// Per-thread storage of the service bundle, as the apartment model gives each thread its own.
#include "platform/Services.h"

#include "automation/AutomationError.h"
#include "platform/ThreadExit.h"

namespace kelvarin {
namespace {

thread_local Services tlsServices;
// Links the platform's arrangement for thread exit wherever per-thread state is used.
[[gnu::used]] const bool* const kThreadExit = &kThreadExitOrdered;

template <class T>
T& required(const std::shared_ptr<T>& service) {
    if (!service)
        throw AutomationError::standard(err::kObjectNotSet);
    return *service;
}

}  // namespace

Services& services() {
    return tlsServices;
}
void installServices(Services bundle) {
    tlsServices = std::move(bundle);
}
void resetServices() {
    tlsServices = Services{};
}

MessageBoxService& messageBoxService() {
    return required(tlsServices.messageBox);
}
FileDialogService& fileDialogService() {
    return required(tlsServices.fileDialog);
}
HelpService& helpService() {
    return required(tlsServices.help);
}
FileSystem& fileSystem() {
    return required(tlsServices.fileSystem);
}
Registry& registry() {
    return required(tlsServices.registry);
}
LocaleProvider& localeProvider() {
    return required(tlsServices.locale);
}
XmlDomFactory& xmlDomFactory() {
    return required(tlsServices.xml);
}

MsgAnswer showMessage(const Text& text, MsgButtons buttons, MsgIcon icon,
                      std::optional<Text> title) {
    MessageBoxRequest request{text, buttons, icon, title ? std::move(*title) : Text(kDefaultTitle)};
    return messageBoxService().show(request);
}

}  // namespace kelvarin
