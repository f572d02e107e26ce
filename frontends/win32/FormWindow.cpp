// The dialog window from an empty in-memory template, its message loop and its owner.
#include "frontends/win32/FormWindow.h"

#include <utility>

#include "automation/AutomationError.h"
#include "frontends/win32/WideText.h"

namespace kelvarin::win32 {
namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// Posted to the dialog to bring it back from a minimize it has no way back from.
constexpr UINT kRestore = WM_APP + 1;
// After the dialog loses the activation, it looks whether a window manager hid it: soon, and
// again at growing intervals, as Wine may learn of the window manager's doing only later.
constexpr UINT_PTR kIconifyCheck = 1;
constexpr UINT kFirstIconifyCheck = 100;
constexpr UINT kLastIconifyCheck = 3200;

bool underWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Under Wine, a window manager may minimize (unmap) a window without a minimize box; Wine then
// leaves the window's own state alone, so nothing on this side shows it. A position change that
// says the state changed makes Wine map the window again when the window manager holds it
// minimized, and does nothing otherwise.
void mapAgainIfIconified(HWND window) {
    constexpr UINT kStateChanged = 0x8000;  // Wine's SWP_STATECHANGED
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | kStateChanged);
}

// Trivially destructible on purpose: nothing runs for it when the thread exits.
thread_local FormWindow* tlsLastShown = nullptr;

struct EmptyTemplate {
    DLGTEMPLATE dialog;
    WORD menu = 0;
    WORD windowClass = 0;
    WORD title = 0;
};

bool isKeyDown(const MSG& message) {
    return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
}

bool isInput(const MSG& message) {
    return (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) ||
           (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST);
}

}  // namespace

HWND activeFormWindow() {
    return tlsLastShown ? tlsLastShown->hwnd() : nullptr;
}

FormWindow::FormWindow() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // A window without an owner gets a task-bar button; this owner is never shown.
    m_owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance,
                              nullptr);
    alignas(4) EmptyTemplate empty{};
    empty.dialog.style = kDialogStyle;
    m_hwnd = m_owner == nullptr
                 ? nullptr
                 : CreateDialogIndirectParamW(instance, &empty.dialog, m_owner, &dialogProc,
                                              reinterpret_cast<LPARAM>(this));
    if (m_hwnd == nullptr) {
        const DWORD error = GetLastError();
        if (m_owner != nullptr)
            DestroyWindow(m_owner);
        throw AutomationError(err::kInvalidCall, u"Cannot create the dialog window (error " +
                                                     decimalText(static_cast<long long>(error)) +
                                                     u"); is there a display?");
    }
}

FormWindow::~FormWindow() {
    for (FormWindow** link = &tlsLastShown; m_listed && *link; link = &(*link)->m_shownBefore) {
        if (*link == this) {
            *link = m_shownBefore;
            break;
        }
    }
    // The owner takes the activation back before the dialog goes, as when a dialog ends.
    DestroyWindow(m_hwnd);
    DestroyWindow(m_owner);
}

void FormWindow::setCaption(const Text& caption) {
    SetWindowTextW(m_hwnd, wide(caption).c_str());
}

void FormWindow::setClientSize(int width, int height) {
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(m_hwnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(m_hwnd, GWL_EXSTYLE)));
    SetWindowPos(m_hwnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::centreOnScreen() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT frame{};
    GetWindowRect(m_hwnd, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    SetWindowPos(m_hwnd, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::show() {
    if (!m_listed) {
        m_shownBefore = std::exchange(tlsLastShown, this);
        m_listed = true;
    }
    SendMessageW(m_hwnd, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL),
                 0);
    ShowWindow(m_hwnd, SW_SHOW);
    SetForegroundWindow(m_hwnd);
}

void FormWindow::dispatch(MSG& message) {
    const bool ours = message.hwnd == m_hwnd || IsChild(m_hwnd, message.hwnd);
    if (ours && isKeyDown(message) && m_events != nullptr && m_events->previewKey(message))
        return;
    if (m_finished && ours && isInput(message))
        return;  // the form has gone: what a person does no longer reaches its windows
    if (ours && IsDialogMessageW(m_hwnd, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void FormWindow::runUntilFinished() {
    MSG message{};
    while (!m_finished) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (got < 0)
            return;
        dispatch(message);
    }
}

void FormWindow::processPending() {
    MSG message{};
    while (!m_finished && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        dispatch(message);
    }
}

INT_PTR CALLBACK FormWindow::dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        return FALSE;  // the focus goes where the form puts it
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, DWLP_USER));
    return self == nullptr ? FALSE : self->handle(message, wParam, lParam);
}

INT_PTR FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // A modal dialog out of the task bar, whose owner never shows, cannot be brought back once
    // minimized: a minimize is refused, and one that happens anyway (a window manager's command)
    // is undone at once.
    switch (message) {
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_MINIMIZE)
                return TRUE;
            break;
        case WM_SIZE:
            if (wParam == SIZE_MINIMIZED)
                PostMessageW(m_hwnd, kRestore, 0, 0);
            break;
        case kRestore:
            if (IsIconic(m_hwnd) && !m_finished) {
                ShowWindow(m_hwnd, SW_RESTORE);
                SetForegroundWindow(m_hwnd);
            }
            return TRUE;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE && underWine()) {
                m_iconifyCheckDelay = kFirstIconifyCheck;
                SetTimer(m_hwnd, kIconifyCheck, m_iconifyCheckDelay, nullptr);
            } else {
                KillTimer(m_hwnd, kIconifyCheck);
            }
            break;
        case WM_TIMER:
            if (wParam != kIconifyCheck)
                break;
            if (m_finished || m_iconifyCheckDelay >= kLastIconifyCheck) {
                KillTimer(m_hwnd, kIconifyCheck);
            } else {
                m_iconifyCheckDelay *= 2;
                SetTimer(m_hwnd, kIconifyCheck, m_iconifyCheckDelay, nullptr);
            }
            if (!m_finished)
                mapAgainIfIconified(m_hwnd);
            return TRUE;
        default:
            break;
    }
    if (m_events == nullptr)
        return FALSE;
    switch (message) {
        case WM_COMMAND:
            // Commands without a control window (the dialog manager's IDOK and IDCANCEL) are
            // left alone: Enter and Escape are the form's keys.
            if (lParam != 0)
                m_events->command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            return TRUE;
        case WM_NOTIFY:
            SetWindowLongPtrW(m_hwnd, DWLP_MSGRESULT,
                              m_events->notify(*reinterpret_cast<const NMHDR*>(lParam)));
            return TRUE;
        case WM_CLOSE:
            m_events->closeBox();
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace kelvarin::win32
