// One dialog and one renderer per modal display; the thread's other windows wait disabled.
#include "frontends/win32/Win32ModalHost.h"

#include <windows.h>

#include <vector>

#include "frontends/win32/FormRenderer.h"
#include "frontends/win32/FormWindow.h"
#include "ui/ControlErrors.h"
#include "ui/Form.h"

namespace kelvarin::win32 {
namespace {

// Disables the thread's enabled top-level windows (the host's, other dialogs) while the form
// runs, as a modal dialog without an owner must, and enables them again afterwards.
class ThreadWindowsDisabled {
  public:
    explicit ThreadWindowsDisabled(HWND except) : m_except(except) {
        EnumThreadWindows(GetCurrentThreadId(), &collect, reinterpret_cast<LPARAM>(this));
        for (HWND window : m_disabled)
            EnableWindow(window, FALSE);
    }
    ~ThreadWindowsDisabled() {
        for (HWND window : m_disabled) {
            if (IsWindow(window))
                EnableWindow(window, TRUE);
        }
    }
    ThreadWindowsDisabled(const ThreadWindowsDisabled&) = delete;
    ThreadWindowsDisabled& operator=(const ThreadWindowsDisabled&) = delete;

  private:
    static BOOL CALLBACK collect(HWND window, LPARAM self) {
        auto* me = reinterpret_cast<ThreadWindowsDisabled*>(self);
        if (window != me->m_except && GetWindow(me->m_except, GW_OWNER) != window &&
            IsWindowVisible(window) && IsWindowEnabled(window)) {
            me->m_disabled.push_back(window);
        }
        return TRUE;
    }

    HWND m_except;
    std::vector<HWND> m_disabled;
};

}  // namespace

void Win32ModalHost::runModal(ui::Form& form) {
    // Checked before anything else, so the display that owns the form is left alone.
    if (form.isShown())
        throw ui::formAlreadyShown();
    FormWindow window;
    FormRenderer renderer(form, window);
    const ThreadWindowsDisabled modal(window.hwnd());
    try {
        form.show();
    } catch (...) {
        form.unload(ui::UnloadMode::CloseBox);
        throw;
    }
    // Load may have unloaded the form again, and then there is nothing to run.
    if (form.isShown() && !window.finished()) {
        window.show();
        window.runUntilFinished();
    }
    if (form.isLoaded())
        form.unload(ui::UnloadMode::CloseBox);
    if (renderer.failure())
        std::rethrow_exception(renderer.failure());
}

}  // namespace kelvarin::win32
