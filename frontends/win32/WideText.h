// The model's UTF-16 text as the wide strings of the Windows API, and back.
#pragma once

#include <windows.h>

#include <string>

#include "automation/Text.h"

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

// The caption as a person reads it: "&&" is one ampersand, a single "&" marks the access key.
inline Text withoutAccessMarks(TextView caption) {
    Text shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown.push_back(caption[i]);
    }
    return shown;
}

}  // namespace kelvarin::win32
