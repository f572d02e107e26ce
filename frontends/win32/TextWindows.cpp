// Edit controls and combo boxes. The person's own typing is not echoed back from the model, so
// the caret stays where the person put it; text and selection set by code are shown.
#include <algorithm>
#include <string>

#include "frontends/win32/ClickSubclass.h"
#include "frontends/win32/ControlWindows.h"
#include "frontends/win32/WideText.h"
#include "ui/ComboBox.h"
#include "ui/TextBox.h"
#include "ui/UserActionDriver.h"

namespace kelvarin::win32 {
namespace {

// Raises a flag for the length of one forwarded action or one write of code's state.
class FlagGuard {
  public:
    explicit FlagGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

  private:
    bool& m_flag;
};

// The rows the open list shows before it scrolls.
constexpr int kListRows = 8;
// The closed box's frame around its edit field, top and bottom together, in pixels.
constexpr int kFieldFrame = 6;

}  // namespace

TextBoxWindow::TextBoxWindow(const ui::TextBox& textBox, WindowContext& context, int id)
    : ControlWindow(textBox, L"EDIT", ES_AUTOHSCROLL | ES_LEFT | WS_TABSTOP, WS_EX_CLIENTEDGE,
                    context, id),
      m_textBox(textBox) {
    onLeftButtonDown(hwnd(), [this] { act([this](ui::UserActionDriver& d) { d.click(name()); }); });
}

void TextBoxWindow::command(UINT code) {
    if (code != EN_CHANGE || m_setting)
        return;
    const Text typed = windowText(hwnd());
    FlagGuard echo(m_echo);
    act([&](ui::UserActionDriver& d) { d.type(name(), typed); });
}

void TextBoxWindow::syncOwn() {
    const Text text = m_textBox.text();
    if (windowText(hwnd()) != text) {
        FlagGuard setting(m_setting);
        SetWindowTextW(hwnd(), wide(text).c_str());
    }
    const int start = static_cast<int>(m_textBox.selStart());
    SendMessageW(hwnd(), EM_SETSEL, start, start + static_cast<int>(m_textBox.selLength()));
}

void TextBoxWindow::applyOwn(const ui::ChangeNotice& notice) {
    if (m_echo && (notice.change == ui::Change::Text || notice.change == ui::Change::Selection))
        return;
    syncOwn();
}

ComboBoxWindow::ComboBoxWindow(const ui::ComboBox& comboBox, WindowContext& context, int id)
    : ControlWindow(comboBox, L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP,
                    0, context, id),
      m_comboBox(comboBox) {
    if (const HWND edit = editField()) {
        onLeftButtonDown(edit,
                         [this] { act([this](ui::UserActionDriver& d) { d.click(name()); }); });
    }
}

HWND ComboBoxWindow::editField() const {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    return GetComboBoxInfo(hwnd(), &info) ? info.hwndItem : nullptr;
}

void ComboBoxWindow::syncGeometry() {
    // A drop-down combo box's window reaches down over its open list; the model's height is the
    // closed box's: the edit field and its frame.
    const ui::PixelRect rect = pixelRect();
    SendMessageW(hwnd(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                 std::max(1, rect.height - kFieldFrame));
    const int itemHeight = static_cast<int>(SendMessageW(hwnd(), CB_GETITEMHEIGHT, 0, 0));
    place(rect, kListRows * itemHeight + 2);
}

void ComboBoxWindow::command(UINT code) {
    switch (code) {
        case CBN_SELCHANGE: {
            if (m_setting)
                return;
            const auto index = static_cast<int16_t>(SendMessageW(hwnd(), CB_GETCURSEL, 0, 0));
            if (index < 0)
                return;
            act([&](ui::UserActionDriver& d) { d.pick(name(), index); });
            // Where the model would not go, the box goes back.
            syncSelection();
            break;
        }
        case CBN_EDITCHANGE: {
            if (m_setting)
                return;
            const Text typed = windowText(hwnd());
            FlagGuard echo(m_echo);
            act([&](ui::UserActionDriver& d) { d.type(name(), typed); });
            break;
        }
        default:
            break;
    }
}

void ComboBoxWindow::syncList() {
    FlagGuard setting(m_setting);
    SendMessageW(hwnd(), CB_RESETCONTENT, 0, 0);
    for (const Text& entry : m_comboBox.list()) {
        SendMessageW(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(entry).c_str()));
    }
}

void ComboBoxWindow::syncSelection() {
    FlagGuard setting(m_setting);
    const int index = m_comboBox.listIndex();
    if (SendMessageW(hwnd(), CB_GETCURSEL, 0, 0) != index)
        SendMessageW(hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    const Text& text = m_comboBox.text();
    if (windowText(hwnd()) != text)
        SetWindowTextW(hwnd(), wide(text).c_str());
}

void ComboBoxWindow::syncOwn() {
    syncList();
    syncSelection();
}

void ComboBoxWindow::applyOwn(const ui::ChangeNotice& notice) {
    switch (notice.change) {
        case ui::Change::List:
            syncList();
            syncSelection();
            break;
        case ui::Change::ListIndex:
        case ui::Change::Text:
            if (!m_echo)
                syncSelection();
            break;
        default:
            break;
    }
}

}  // namespace kelvarin::win32
