// POSIX: per-thread objects are destroyed before their storage; nothing to arrange.
#include "platform/ThreadExit.h"

namespace kelvarin {

const bool kThreadExitOrdered = true;

}  // namespace kelvarin
