// The current source line, kept in the thread's context.
#include "platform/SourceLine.h"

#include "automation/ThreadContext.h"

namespace kelvarin {
namespace {

struct CurrentSourceLine {
    int32_t line = 0;
};

}  // namespace

void setCurrentSourceLine(int32_t line) noexcept {
    ThreadContext* context = ThreadContext::find();
    if (!context)
        return;
    try {
        context->part<CurrentSourceLine>().line = line;
    } catch (...) {  // NOLINT(bugprone-empty-catch): a line that cannot be kept is shown as 0
    }
}
int32_t currentSourceLine() noexcept {
    ThreadContext* context = ThreadContext::find();
    if (!context)
        return 0;
    try {
        return context->part<CurrentSourceLine>().line;
    } catch (...) {
        return 0;
    }
}

}  // namespace kelvarin
