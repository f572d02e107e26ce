// IDispatch::Invoke through the type library, accepting arguments the way script hosts pass
// them: a script variable arrives as a reference to a VARIANT, which the type library's own
// dispatch refuses for a typed by-reference parameter.
#pragma once

#include "adapters/windows/WindowsApi.h"

namespace kelvarin::com {

// Each argument of a by-reference parameter (every parameter of the library) is coerced into a
// temporary of the parameter's type and passed by reference to it; after the call a value the
// member changed is written back into the caller's reference, in the parameter's type, and one
// it left alone is not touched. One level of VT_BYREF|VT_VARIANT is followed, as the platform
// does. An argument that does not coerce (a deeper chain of references among them) fails with
// DISP_E_TYPEMISMATCH and its position in argError, before anything is called. A missing optional
// argument gets its default. Argument lists whose counts their arrays do not back (more names
// than arguments, a count without its array) fail with E_INVALIDARG. Runs inside the caller's
// boundary (atDispatchBoundary), which turns what it throws into the call's failure.
HRESULT invokeByReference(void* instance, ITypeInfo* info, DISPID member, WORD flags,
                          DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                          UINT* argError);

}  // namespace kelvarin::com
