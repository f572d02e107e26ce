// The modal host of the thread's context, as every thread has its own dialogs.
#include "ui/ModalHost.h"

#include <utility>

#include "automation/AutomationError.h"
#include "automation/ThreadContext.h"

namespace kelvarin::ui {
namespace {

struct CurrentHost {
    std::shared_ptr<ModalHost> host;
};

std::shared_ptr<ModalHost>& current() {
    return ThreadContext::current().part<CurrentHost>().host;
}

}  // namespace

ModalHost& modalHost() {
    const std::shared_ptr<ModalHost>& host = current();
    if (!host)
        throw AutomationError::standard(err::kObjectNotSet);
    return *host;
}

std::shared_ptr<ModalHost> installModalHost(std::shared_ptr<ModalHost> host) {
    return std::exchange(current(), std::move(host));
}

}  // namespace kelvarin::ui
