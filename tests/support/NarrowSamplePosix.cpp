// POSIX narrow text is UTF-8.
#include "tests/support/NarrowSample.h"

namespace kelvarin::test {

const NarrowSample& narrowUmlaut() {
    static const NarrowSample sample{"\xc3\xa4", u"\u00e4"};
    return sample;
}

}  // namespace kelvarin::test
