// Reports a left-button press on a window after the window has handled it (and taken the
// focus), for controls whose class sends no click notification of its own.
#pragma once

#include <windows.h>

#include <functional>

namespace kelvarin::win32 {

// The handler lives as long as the window or until the window is subclassed again.
void onLeftButtonDown(HWND window, std::function<void()> handler);

}  // namespace kelvarin::win32
