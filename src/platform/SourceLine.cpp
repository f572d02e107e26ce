// Per-thread storage of the current source line.
#include "platform/SourceLine.h"

namespace kelvarin {
namespace {
thread_local int32_t tlsSourceLine = 0;
}  // namespace

void setCurrentSourceLine(int32_t line) noexcept {
    tlsSourceLine = line;
}
int32_t currentSourceLine() noexcept {
    return tlsSourceLine;
}

}  // namespace kelvarin
