// Beginning and ending a thread's context, and the one per-thread pointer to it.
#include "automation/ThreadContext.h"

#include <atomic>

#include "automation/AutomationError.h"

namespace kelvarin {
namespace {

// Trivially destructible on purpose: a context ends on its owner's path, never at thread exit.
thread_local ThreadContext* tlsContext = nullptr;

}  // namespace

ThreadContext::ThreadContext() : m_outer(tlsContext) {
    tlsContext = this;
}

ThreadContext::~ThreadContext() {
    while (!m_made.empty()) {
        m_parts[m_made.back()].reset();
        m_made.pop_back();
    }
    // Contexts shared by objects may end out of order; the chain closes over this one.
    if (tlsContext == this) {
        tlsContext = m_outer;
        return;
    }
    for (ThreadContext* inner = tlsContext; inner; inner = inner->m_outer) {
        if (inner->m_outer == this) {
            inner->m_outer = m_outer;
            return;
        }
    }
}

ThreadContext& ThreadContext::current() {
    if (!tlsContext)
        throw AutomationError::standard(err::kObjectNotSet);
    return *tlsContext;
}

ThreadContext* ThreadContext::find() noexcept {
    return tlsContext;
}

std::shared_ptr<ThreadContext> ThreadContext::share() {
    if (ThreadContext* context = tlsContext) {
        if (auto shared = context->m_shared.lock())
            return shared;
        // Owned elsewhere: the share keeps nothing alive.
        return std::shared_ptr<ThreadContext>(std::shared_ptr<void>(), context);
    }
    auto begun = std::make_shared<ThreadContext>();
    begun->m_shared = begun;
    return begun;
}

std::size_t ThreadContext::newSlot() noexcept {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace kelvarin
