// A comctl32 window subclass per window, holding its click handler.
#include "frontends/win32/ClickSubclass.h"

#include <windows.h>
// after windows.h, whose types it uses
#include <commctrl.h>

#include <memory>

namespace kelvarin::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 0x4B4C;  // one subclass of ours per window

LRESULT CALLBACK clickProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR data) {
    auto* handler = reinterpret_cast<std::function<void()>*>(data);
    switch (message) {
        case WM_LBUTTONDOWN: {
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            (*handler)();
            return result;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(window, clickProc, kSubclassId);
            delete handler;
            break;
        default:
            break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

// mingw-w64's 64-bit comctl32 import library lacks GetWindowSubclass, so it is found by name in
// the comctl32 that SetWindowSubclass already loaded.
BOOL getClickSubclass(HWND window, DWORD_PTR* data) {
    using Lookup = BOOL(WINAPI*)(HWND, SUBCLASSPROC, UINT_PTR, DWORD_PTR*);
    static const auto lookup = reinterpret_cast<Lookup>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"comctl32.dll"), "GetWindowSubclass")));
    return lookup && lookup(window, clickProc, kSubclassId, data);
}

}  // namespace

void onLeftButtonDown(HWND window, std::function<void()> handler) {
    auto owned = std::make_unique<std::function<void()>>(std::move(handler));
    DWORD_PTR old = 0;
    if (getClickSubclass(window, &old))
        delete reinterpret_cast<std::function<void()>*>(old);
    if (SetWindowSubclass(window, clickProc, kSubclassId, reinterpret_cast<DWORD_PTR>(owned.get())))
        owned.release();
}

}  // namespace kelvarin::win32
