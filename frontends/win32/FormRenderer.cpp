// Windows for every control, the change notices that keep them in step, key preview, and the
// boundary that keeps every failure of a user action out of the window procedures.
#include "frontends/win32/FormRenderer.h"

#include <windows.h>
// after windows.h, whose types it uses
#include <commctrl.h>

#include <string>

#include "frontends/win32/ControlWindows.h"
#include "frontends/win32/GridWindow.h"
#include "frontends/win32/WideText.h"
#include "ui/AccessibleName.h"
#include "ui/ActionError.h"
#include "ui/Keys.h"
#include "ui/TextBox.h"
#include "ui/UpDown.h"

namespace kelvarin::win32 {
namespace {

constexpr int kFirstControlId = 100;

double screenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : ui::TwipsScale::kDesignDpi;
}

// The system's dialog font (the message-box font), and its bold cut for bold grid cells.
HFONT dialogFont(bool bold) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    LOGFONTW font{};
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        font = metrics.lfMessageFont;
    } else {
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    }
    if (bold)
        font.lfWeight = FW_BOLD;
    return CreateFontIndirectW(&font);
}

int16_t shiftState() {
    int16_t shift = 0;
    if (GetKeyState(VK_SHIFT) < 0)
        shift |= ui::keys::kShiftMask;
    if (GetKeyState(VK_CONTROL) < 0)
        shift |= ui::keys::kCtrlMask;
    if (GetKeyState(VK_MENU) < 0)
        shift |= ui::keys::kAltMask;
    return shift;
}

bool isFocusNotice(const ui::Control& control, UINT code) {
    switch (control.kind()) {
        case ui::ControlKind::TextBox:
            return code == EN_SETFOCUS;
        case ui::ControlKind::ComboBox:
            return code == CBN_SETFOCUS;
        case ui::ControlKind::Button:
        case ui::ControlKind::CheckBox:
        case ui::ControlKind::OptionButton:
            return code == BN_SETFOCUS;
        default:
            return false;
    }
}

// An option button that follows another option button of the same container continues its
// group, so that the arrow keys move among them; every other control starts a group.
bool startsGroup(const std::vector<ui::Control*>& controls, std::size_t index) {
    const ui::Control& control = *controls[index];
    if (control.kind() != ui::ControlKind::OptionButton || index == 0)
        return true;
    const ui::Control& before = *controls[index - 1];
    return before.kind() != ui::ControlKind::OptionButton ||
           before.container() != control.container();
}

// The printable character a key press types with the keyboard's state now; 0 for none.
char16_t typedBy(const MSG& message) {
    BYTE state[256] = {};
    if (!GetKeyboardState(state))
        return 0;
    wchar_t typed[4] = {};
    const UINT scan = (static_cast<UINT>(message.lParam) >> 16) & 0xFF;
    // Flag 4: the keyboard's dead-key state stays as it is.
    const int n = ToUnicode(static_cast<UINT>(message.wParam), scan, state, typed, 4, 4);
    return n == 1 && typed[0] >= 0x20 ? static_cast<char16_t>(typed[0]) : u'\0';
}

}  // namespace

FormRenderer::FormRenderer(ui::Form& form, FormWindow& formWindow)
    : m_form(form),
      m_window(formWindow),
      m_actions(
          form,
          [](const ui::ActionError& error) {
              OutputDebugStringA(
                  (std::string("kelvarin: a user action was refused: ") + error.what() + "\n")
                      .c_str());
          },
          [&formWindow] { formWindow.finish(); }),
      m_font(dialogFont(false)),
      m_boldFont(dialogFont(true)),
      m_context{m_actions, ui::TwipsScale(screenDpi()), formWindow.hwnd(), m_font, m_boldFont} {
    SendMessageW(formWindow.hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    // Creation order is the tab order: each new child window goes below the ones before it.
    const std::vector<ui::Control*>& controls = form.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const int id = kFirstControlId + static_cast<int>(i);
        std::unique_ptr<ControlWindow> created = makeControlWindow(*controls[i], m_context, id);
        if (const HWND hwnd = created->hwnd()) {
            if (startsGroup(controls, i)) {
                SetWindowLongPtrW(hwnd, GWL_STYLE, GetWindowLongPtrW(hwnd, GWL_STYLE) | WS_GROUP);
            }
            m_byHwnd.emplace(hwnd, created.get());
        }
        m_byControl.emplace(controls[i], created.get());
        m_windows.push_back(std::move(created));
    }
    for (const auto& created : m_windows) {
        const ui::ControlKind kind = created->control().kind();
        // Frames lie beneath the controls they hold.
        if (kind == ui::ControlKind::Frame) {
            SetWindowPos(created->hwnd(), HWND_BOTTOM, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        if (kind == ui::ControlKind::UpDown) {
            const auto& upDown = static_cast<const ui::UpDown&>(created->control());
            if (ControlWindow* buddy =
                    upDown.buddy() != nullptr ? window(*upDown.buddy()) : nullptr)
                static_cast<UpDownWindow&>(*created).attachBuddy(buddy->hwnd());
            // The arrows show no text; theirs is the name assistive technology reads.
            SetWindowTextW(created->hwnd(), wide(ui::accessibleName(form, upDown)).c_str());
        }
        if (kind == ui::ControlKind::Grid) {
            auto& grid = static_cast<GridControlWindow&>(*created);
            grid.gridWindow().onFocusArrived([this, &grid] { reportFocus(grid); });
        }
    }
    formWindow.setEvents(this);
    form.setChangeHook([this](const ui::ChangeNotice& notice) { onChange(notice); });
    syncForm();
}

FormRenderer::~FormRenderer() {
    m_form.setChangeHook({});
    m_window.setEvents(nullptr);
    // The windows go with the dialog; the fonts they use must outlive them, so they stay until
    // the dialog has been destroyed, which its owner does after this renderer.
    m_windows.clear();
    SendMessageW(m_window.hwnd(), WM_SETFONT, 0, FALSE);
    DeleteObject(m_font);
    DeleteObject(m_boldFont);
}

ControlWindow* FormRenderer::window(const ui::Control& control) const {
    const auto it = m_byControl.find(&control);
    return it == m_byControl.end() ? nullptr : it->second;
}

ControlWindow* FormRenderer::windowOf(HWND hwnd) const {
    const auto it = m_byHwnd.find(hwnd);
    return it == m_byHwnd.end() ? nullptr : it->second;
}

void FormRenderer::syncForm() {
    m_window.setCaption(m_form.caption());
    m_window.setClientSize(m_context.scale.pixels(m_form.clientWidth()),
                           m_context.scale.pixels(m_form.clientHeight()));
    for (const auto& each : m_windows)
        each->syncAll();
    syncHosting();
    for (const auto& each : m_windows) {
        if (each->control().kind() == ui::ControlKind::Button &&
            static_cast<const ButtonWindow&>(*each).isDefault()) {
            SendMessageW(m_window.hwnd(), DM_SETDEFID,
                         static_cast<WPARAM>(GetDlgCtrlID(each->hwnd())), 0);
        }
    }
}

void FormRenderer::syncGeometry() {
    // Children's edges are rounded in form coordinates, so moving a container can move each of
    // them by a pixel.
    for (const auto& each : m_windows)
        each->syncGeometry();
}

void FormRenderer::syncVisibleAndEnabled() {
    // A container's state reaches every control inside it.
    for (const auto& each : m_windows)
        each->syncVisibleAndEnabled();
}

void FormRenderer::syncHosting() {
    for (const auto& each : m_windows) {
        const ui::Control& control = each->control();
        if (!ui::isInCellEditorKind(control.kind()) || control.container() != nullptr)
            continue;
        const ui::Grid* grid = m_form.gridHosting(control);
        const ControlWindow* gridWindow = grid != nullptr ? window(*grid) : nullptr;
        const HWND host = gridWindow != nullptr ? gridWindow->hwnd() : m_window.hwnd();
        if (GetParent(each->hwnd()) != host) {
            SetParent(each->hwnd(), host);
            each->syncGeometry();
            SetWindowPos(each->hwnd(), HWND_TOP, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        if (gridWindow != nullptr) {
            static_cast<const GridControlWindow*>(gridWindow)
                ->gridWindow()
                .clipToCells(each->hwnd());
        } else if (RECT box{}; GetWindowRgnBox(each->hwnd(), &box) != ERROR) {
            SetWindowRgn(each->hwnd(), nullptr, TRUE);
        }
    }
}

void FormRenderer::followFocus() {
    // With no focused control the model names nothing to show, so Windows keeps its own focus.
    const ui::Control* focused = m_form.focused();
    const ControlWindow* shown = focused != nullptr ? window(*focused) : nullptr;
    if (shown == nullptr || shown->hwnd() == nullptr)
        return;
    const HWND now = GetFocus();
    if (now != shown->hwnd() && !IsChild(shown->hwnd(), now))
        SetFocus(shown->hwnd());
}

void FormRenderer::reportFocus(const ControlWindow& gained) {
    if (m_form.focused() == &gained.control() || !gained.control().canTakeFocus())
        return;
    // Tab, Shift+Tab, an access key or a click moved the focus here; the model follows.
    act([&](ui::UserActionDriver& d) { d.focus(gained.control().name()); });
}

void FormRenderer::onChange(const ui::ChangeNotice& notice) {
    switch (notice.change) {
        case ui::Change::FormCaption:
        case ui::Change::ClientSize:
        case ui::Change::Loaded:
            syncForm();
            break;
        case ui::Change::KeyPreview:
            break;  // consulted by the driver on every key
        case ui::Change::Shown:
            m_window.centreOnScreen();
            followFocus();
            break;
        case ui::Change::Unloaded:
            m_window.finish();
            break;
        case ui::Change::Focus:
            followFocus();
            break;
        case ui::Change::Geometry:
            syncGeometry();
            syncHosting();
            break;
        case ui::Change::Visible:
        case ui::Change::Enabled:
            syncVisibleAndEnabled();
            syncHosting();
            break;
        default:
            // A control created after the dialog opened has no window and stays off screen.
            if (ControlWindow* changed =
                    notice.control != nullptr ? window(*notice.control) : nullptr) {
                changed->apply(notice);
            }
            break;
    }
}

void FormRenderer::command(HWND control, UINT code) {
    ControlWindow* from = windowOf(control);
    if (from == nullptr)
        return;
    if (isFocusNotice(from->control(), code)) {
        reportFocus(*from);
        return;
    }
    from->command(code);
}

LRESULT FormRenderer::notify(const NMHDR& header) {
    ControlWindow* from = windowOf(header.hwndFrom);
    return from != nullptr ? from->notify(header) : 0;
}

void FormRenderer::closeBox() {
    act([](ui::UserActionDriver& d) { d.close(); });
}

HWND FormRenderer::droppedComboBox() const {
    for (HWND w = GetFocus(); w != nullptr && w != m_window.hwnd(); w = GetParent(w)) {
        if (SendMessageW(w, CB_GETDROPPEDSTATE, 0, 0) != 0)
            return w;
    }
    return nullptr;
}

bool FormRenderer::previewKey(const MSG& message) {
    const auto code = static_cast<int16_t>(message.wParam & 0xFF);
    // A dropped-down list takes Escape for itself, as the platform's own combo box does: the
    // list closes and the form never sees the key.
    if (code == ui::keys::kEscape) {
        if (const HWND combo = droppedComboBox()) {
            SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
            return true;
        }
    }
    const int16_t shift = shiftState();
    const char16_t typed = typedBy(message);
    bool acted = false;
    act([&](ui::UserActionDriver& d) { acted = d.key(code, shift, typed); });
    if (!m_form.isLoaded())
        return true;  // the dialog is closing
    // A key the focused control acted on in the model (a button pressed, a grid's cell moved or
    // opened) is done with: the native control must not act on it again.
    if (acted)
        return true;
    // Enter and Escape are the form's keys: neither the default button nor the dialog's cancel
    // acts on them, and a list still dropped down after Enter just closes.
    if (code != ui::keys::kReturn && code != ui::keys::kEscape)
        return false;
    if (const HWND combo = droppedComboBox())
        SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    return true;
}

}  // namespace kelvarin::win32
