// The module handle, its path, and the count of what holds the DLL loaded.
#include "frontends/com/ComModule.h"

#include <atomic>

namespace kelvarin::com {
namespace {

HMODULE gModule = nullptr;
std::atomic<long> gHolds{0};

}  // namespace

void setModuleHandle(HMODULE module) noexcept {
    gModule = module;
}

HMODULE moduleHandle() noexcept {
    return gModule;
}

std::wstring modulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(gModule, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

void holdModule() noexcept {
    ++gHolds;
}

void releaseModule() noexcept {
    --gHolds;
}

bool moduleInUse() noexcept {
    return gHolds.load() > 0;
}

}  // namespace kelvarin::com
