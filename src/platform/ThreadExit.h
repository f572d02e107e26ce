// What the platform needs done before the first per-thread object is made, so that the
// destructors of per-thread objects run while their storage still exists.
#pragma once

namespace kelvarin {

// Referenced by the per-thread storage so that the platform's half is always linked.
extern const bool kThreadExitOrdered;

}  // namespace kelvarin
