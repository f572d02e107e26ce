// The core's UTF-16 text as the Windows API and automation take it (wchar_t is 16 bits there).
#pragma once

#include <string>

#include "adapters/windows/WindowsApi.h"
#include "automation/Text.h"

namespace kelvarin::windows {

inline const wchar_t* wide(const Text& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

inline Text fromWide(const wchar_t* text, std::size_t length) {
    return Text(reinterpret_cast<const char16_t*>(text), length);
}

inline Text fromWide(const std::wstring& text) {
    return fromWide(text.data(), text.size());
}

// A null BSTR is the empty text, as automation treats it.
inline Text fromBstr(BSTR text) {
    return text ? fromWide(text, SysStringLen(text)) : Text{};
}

// A new BSTR holding text (embedded NULs kept); raises error 7 when none can be allocated.
BSTR toBstr(const Text& text);

}  // namespace kelvarin::windows
