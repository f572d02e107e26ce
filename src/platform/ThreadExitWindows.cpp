// Windows (mingw-w64): per-thread variables live in emulated TLS, whose block is freed by a
// thread-exit callback of its own; the runtime runs those callbacks in the order they were
// registered, and the C++ runtime registers the one that runs thread_local destructors only
// when the first such object is made, after the TLS block's callback. The destructors then run
// on freed memory. Registering a first, empty destructor before any per-thread variable is
// touched puts the C++ runtime's callback first.
#include "platform/ThreadExit.h"

extern "C" int __cxa_thread_atexit(void (*destructor)(void*), void* object, void* dso);

namespace kelvarin {
namespace {

void nothing(void*) {}

struct ThreadExitOrder {
    ThreadExitOrder() { __cxa_thread_atexit(&nothing, nullptr, nullptr); }
};

__attribute__((init_priority(101))) const ThreadExitOrder kOrder;

}  // namespace

const bool kThreadExitOrdered = true;

}  // namespace kelvarin
