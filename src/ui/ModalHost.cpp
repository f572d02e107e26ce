// Per-thread storage of the modal host, as every thread has its own dialogs.
#include "ui/ModalHost.h"

#include <utility>

#include "automation/AutomationError.h"

namespace kelvarin::ui {
namespace {

thread_local std::shared_ptr<ModalHost> tlsHost;

}  // namespace

ModalHost& modalHost() {
    if (!tlsHost)
        throw AutomationError::standard(err::kObjectNotSet);
    return *tlsHost;
}

std::shared_ptr<ModalHost> installModalHost(std::shared_ptr<ModalHost> host) {
    return std::exchange(tlsHost, std::move(host));
}

}  // namespace kelvarin::ui
