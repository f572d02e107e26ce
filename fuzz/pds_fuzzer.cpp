// libFuzzer target. The package reader: bytes as a .pds file, imported with every prompt answered
// OK.
#include <cstddef>
#include <cstdint>

#include "fuzz/entries/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kelvarin::fuzz::importPackage({data, size});
    return 0;
}
