// One dialog and one renderer per modal display; the thread's other windows wait disabled.
#include "frontends/win32/Win32ModalHost.h"

#include <windows.h>

#include <memory>
#include <vector>

#include "frontends/win32/FormRenderer.h"
#include "frontends/win32/FormWindow.h"
#include "ui/Form.h"
#include "ui/ModalDisplay.h"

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

class DialogScreen final : public ui::ModalScreen {
  public:
    explicit DialogScreen(ui::Form& form) : m_renderer(form, m_window), m_modal(m_window.hwnd()) {}
    void run() override {
        // A failure while the form was being shown may have finished the dialog already.
        if (m_window.finished())
            return;
        m_window.show();
        m_window.runUntilFinished();
    }
    std::exception_ptr failure() const override { return m_renderer.failure(); }

  private:
    FormWindow m_window;
    FormRenderer m_renderer;
    ThreadWindowsDisabled m_modal;
};

}  // namespace

void Win32ModalHost::runModal(ui::Form& form) {
    ui::runModalDisplay(form, [&] { return std::make_unique<DialogScreen>(form); });
}

}  // namespace kelvarin::win32
