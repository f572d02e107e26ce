// libFuzzer target. The host program's action-script reader.
#include <cstddef>
#include <cstdint>

#include "fuzz/entries/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kelvarin::fuzz::readActionScript({data, size});
    return 0;
}
