// The platform's part of the thread's context: the service bundle and its checked accessors.
#include "platform/Services.h"

#include "automation/AutomationError.h"
#include "automation/ThreadContext.h"

namespace kelvarin {
namespace {

// Keeps the platform services in a per-thread bundle and hands them out by reference. Each
// accessor goes through required(), which raises the object-not-set error when that service was
// not installed, so installServices has to run on a thread before its services are used.
template <class T>
T& required(const std::shared_ptr<T>& service) {
    if (!service)
        throw AutomationError::standard(err::kObjectNotSet);
    return *service;
}

}  // namespace

Services& services() {
    return ThreadContext::current().part<Services>();
}
void installServices(Services bundle) {
    // Replaces the whole bundle: a service left empty in the new one becomes unavailable, even if
    // it was installed before.
    services() = std::move(bundle);
}

MessageBoxService& messageBoxService() {
    return required(services().messageBox);
}
FileDialogService& fileDialogService() {
    return required(services().fileDialog);
}
HelpService& helpService() {
    return required(services().help);
}
FileSystem& fileSystem() {
    return required(services().fileSystem);
}
Registry& registry() {
    return required(services().registry);
}
LocaleProvider& localeProvider() {
    return required(services().locale);
}
XmlDomFactory& xmlDomFactory() {
    return required(services().xml);
}

MsgAnswer showMessage(const Text& text, MsgButtons buttons, MsgIcon icon,
                      std::optional<Text> title) {
    // Only an absent title gets the default; an empty one that was passed stays empty. The source
    // line keeps its initial 0.
    MessageBoxRequest request{text, buttons, icon, title ? std::move(*title) : Text(kDefaultTitle)};
    return messageBoxService().show(request);
}

}  // namespace kelvarin
