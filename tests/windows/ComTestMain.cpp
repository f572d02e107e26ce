// The Windows suites run in a single-threaded apartment, as the component does in its host.
#include <gtest/gtest.h>

#include "adapters/windows/WindowsApi.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    const int result = RUN_ALL_TESTS();
    CoUninitialize();
    return result;
}
