// The DLL's own module: its handle and path, and the count of live objects and server locks
// that DllCanUnloadNow answers from.
#pragma once

#include <string>

#include "adapters/windows/WindowsApi.h"

namespace kelvarin::com {

void setModuleHandle(HMODULE module) noexcept;
HMODULE moduleHandle() noexcept;
// The full path of Kelvarin.dll; empty when it cannot be read.
std::wstring modulePath();

// Every object and every IClassFactory::LockServer(TRUE) holds the module.
void holdModule() noexcept;
void releaseModule() noexcept;
bool moduleInUse() noexcept;

}  // namespace kelvarin::com
