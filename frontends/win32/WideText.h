// The model's UTF-16 text as the wide strings of the Windows API, and back.
#pragma once

#include <windows.h>

#include <string>

#include "automation/Text.h"
#include "ui/AccessibleName.h"

namespace kelvarin::win32 {

inline std::wstring wide(TextView text) {
    return std::wstring(text.begin(), text.end());
}

inline Text fromWide(std::wstring_view text) {
    return Text(text.begin(), text.end());
}

// A window's text; empty for a window that has none.
inline Text windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, buffer.data(), length + 1);
    buffer.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return fromWide(buffer);
}

using ui::withoutAccessMarks;

}  // namespace kelvarin::win32
