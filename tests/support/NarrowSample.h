// A letter outside ASCII in this platform's narrow text, for tests of texts read through the
// registry's A functions.
#pragma once

#include <string>

#include "automation/Text.h"

namespace kelvarin::test {

struct NarrowSample {
    std::string bytes;  // the letter in narrow text
    Text text;          // the same letter in UTF-16
};

// U+00E4: UTF-8 on POSIX; on Windows the active code page, 1252 on the test machines.
const NarrowSample& narrowUmlaut();

}  // namespace kelvarin::test
