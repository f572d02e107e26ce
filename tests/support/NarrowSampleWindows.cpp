// Windows narrow text is the active code page: 1252 (Western) on the test machines.
#include "tests/support/NarrowSample.h"

namespace kelvarin::test {

const NarrowSample& narrowUmlaut() {
    static const NarrowSample sample{"\xe4", u"\u00e4"};
    return sample;
}

}  // namespace kelvarin::test
