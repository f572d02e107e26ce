// Calling a member of an automation object by name, with failures as AutomationErrors.
#pragma once

#include <initializer_list>

#include "adapters/windows/VariantConversion.h"
#include "adapters/windows/WindowsApi.h"
#include "automation/AutomationError.h"

namespace kelvarin::windows {

// The automation error a failed call stands for: the number a script host shows as Err.Number
// (0x800A0000 + n gives n; an exception's code or its HRESULT otherwise, the call's own HRESULT
// for an exception without either) and the object's own
// description, else the standard one. Fills in a deferred exception; the caller frees its texts.
AutomationError errorFromCall(HRESULT result, EXCEPINFO* exception);

// The DISPID of name on object; raises error 438 when the object has no such member.
DISPID memberId(IDispatch& object, const wchar_t* name);

// Invokes member with the arguments in their natural order (they are handed over reversed, as
// IDispatch wants them). DISPATCH_PROPERTYPUT passes the last argument as the named value.
void invoke(IDispatch& object, DISPID member, WORD flags, std::initializer_list<VARIANT*> args,
            VARIANT* result);

}  // namespace kelvarin::windows
