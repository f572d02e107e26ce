// Reading the arguments and filling the results of COM members, with the core's types.
#pragma once

#include <cstdint>

#include "adapters/windows/WideText.h"
#include "adapters/windows/WindowsApi.h"
#include "automation/AutomationError.h"

namespace kelvarin::com {

// A pointer the caller must supply; a null one is error 5 (Invalid procedure call).
template <class T>
T& required(T* pointer) {
    if (!pointer)
        throw AutomationError::standard(err::kInvalidCall);
    return *pointer;
}

inline Text textArgument(BSTR* text) {
    return windows::fromBstr(required(text));
}

inline void setText(BSTR* out, const Text& text) {
    BSTR& target = required(out);
    target = windows::toBstr(text);
}

inline bool boolArgument(VARIANT_BOOL* value) {
    return required(value) != VARIANT_FALSE;
}

inline VARIANT_BOOL comBool(bool value) {
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

}  // namespace kelvarin::com
