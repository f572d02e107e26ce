// What every control's window does alike: creation, geometry, visibility, enabled state and
// stacking.
#include "frontends/win32/ControlWindow.h"

#include "automation/AutomationError.h"
#include "frontends/win32/WideText.h"
#include "ui/Container.h"

namespace kelvarin::win32 {

// Keeps references to the control and the context, so both must outlive this object. A null class
// name leaves m_hwnd null for good; any other either yields a window or throws.
ControlWindow::ControlWindow(const ui::Control& control, const wchar_t* className, DWORD style,
                             DWORD exStyle, WindowContext& context, int id)
    : m_control(control), m_context(context) {
    if (className == nullptr)
        return;
    // Created hidden and unplaced; syncAll() places and shows it.
    m_hwnd = CreateWindowExW(exStyle, className, L"", WS_CHILD | style, 0, 0, 0, 0, context.dialog,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                             GetModuleHandleW(nullptr), nullptr);
    if (m_hwnd == nullptr) {
        throw AutomationError(5, u"Cannot create the window of control " + control.name() +
                                     u" (error " +
                                     decimalText(static_cast<long long>(GetLastError())) + u")");
    }
    // No redraw is asked for, as the window is still hidden. The font stays the context's; the
    // window only borrows it.
    SendMessageW(m_hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(context.font), FALSE);
}

// The dialog destroys its child windows with itself.
ControlWindow::~ControlWindow() = default;

ui::PixelRect ControlWindow::pixelRect() const {
    return m_context.scale.rect(m_control.formRect());
}

void ControlWindow::place(const ui::PixelRect& inDialog, int extraHeight) {
    POINT origin{inDialog.left, inDialog.top};
    const HWND parent = GetParent(m_hwnd);
    // A window hosted in a grid needs its origin relative to that grid: with the grid's client
    // area at (40, 30) in the dialog, (50, 45) becomes (10, 15). The size needs no mapping.
    if (parent != m_context.dialog)
        MapWindowPoints(m_context.dialog, parent, &origin, 1);
    SetWindowPos(m_hwnd, nullptr, origin.x, origin.y, inDialog.width, inDialog.height + extraHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void ControlWindow::syncGeometry() {
    if (m_hwnd != nullptr)
        place(pixelRect());
}

void ControlWindow::syncVisibleAndEnabled() {
    if (m_hwnd == nullptr)
        return;
    EnableWindow(m_hwnd, m_control.enabledInForm());
    // SW_SHOWNA shows the window without activating it, so a sync doesn't move the activation.
    ShowWindow(m_hwnd, m_control.visibleInForm() ? SW_SHOWNA : SW_HIDE);
}

void ControlWindow::syncAll() {
    syncGeometry();
    syncVisibleAndEnabled();
    // The calls above check for a missing window themselves; syncOwn() is guarded here, so
    // overrides may rely on hwnd().
    if (m_hwnd != nullptr)
        syncOwn();
}

// FormRenderer::onChange() handles Geometry, Visible and Enabled for all windows at once, so from
// there only the other kinds arrive.
void ControlWindow::apply(const ui::ChangeNotice& notice) {
    if (m_hwnd == nullptr)
        return;
    switch (notice.change) {
        case ui::Change::Geometry:
            syncGeometry();
            break;
        case ui::Change::Visible:
        case ui::Change::Enabled:
            syncVisibleAndEnabled();
            break;
        case ui::Change::ZOrder:
            // Raises the window above its siblings within its current parent; the zeros are
            // ignored because of the flags.
            SetWindowPos(m_hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            break;
        default:
            applyOwn(notice);
            break;
    }
}

}  // namespace kelvarin::win32
