// What DllRegisterServer writes and DllUnregisterServer removes: each class's ProgID and CLSID
// keys (in-process server, apartment threading, type library) and the type library itself.
#pragma once

#include "adapters/windows/WindowsApi.h"

namespace kelvarin::com {

HRESULT registerServer() noexcept;
// Removes everything registerServer writes; keys that are already gone are no error.
HRESULT unregisterServer() noexcept;

}  // namespace kelvarin::com
