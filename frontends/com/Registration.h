// What DllRegisterServer and DllInstall write and DllUnregisterServer and DllInstall(FALSE)
// remove: each class's ProgID and CLSID keys (in-process server, apartment threading, type
// library) and the type library itself, machine-wide or for the current user alone.
#pragma once

#include "adapters/windows/WindowsApi.h"

namespace kelvarin::com {

// Machine: HKEY_CLASSES_ROOT and RegisterTypeLib (an administrator's). User: the current user's
// HKEY_CURRENT_USER\Software\Classes and RegisterTypeLibForUser, nothing machine-wide.
enum class RegistrationScope { Machine, User };

HRESULT registerServer(RegistrationScope scope = RegistrationScope::Machine) noexcept;
// Removes everything registerServer writes in that scope; keys already gone are no error.
HRESULT unregisterServer(RegistrationScope scope = RegistrationScope::Machine) noexcept;

// DllInstall's command line: "user" (any case) is the user scope; empty text or "machine" the
// machine scope; anything else is E_INVALIDARG and changes nothing.
HRESULT installServer(bool install, const wchar_t* commandLine) noexcept;

}  // namespace kelvarin::com
