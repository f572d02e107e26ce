// The class objects DllGetClassObject hands out, one per creatable class.
#pragma once

#include "adapters/windows/WindowsApi.h"

namespace kelvarin::com {

// The class object for clsid (counted), or CLASS_E_CLASSNOTAVAILABLE.
HRESULT classObjectFor(REFCLSID clsid, REFIID iid, void** out) noexcept;

}  // namespace kelvarin::com
