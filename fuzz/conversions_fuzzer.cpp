// libFuzzer target. The number and date conversions: text to value and back to text, in en-US and
// de-DE.
#include <cstddef>
#include <cstdint>

#include "fuzz/entries/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kelvarin::fuzz::convertText({data, size});
    return 0;
}
