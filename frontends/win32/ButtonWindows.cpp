// Buttons, check boxes and option buttons: a click goes to the driver, the value comes back.
// None of them changes its own state (no automatic styles): the model decides.
#include "frontends/win32/ControlWindows.h"
#include "frontends/win32/WideText.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/OptionButton.h"
#include "ui/UserActionDriver.h"

namespace kelvarin::win32 {
namespace {

bool captionedOk(const ui::Control& control) {
    return withoutAccessMarks(control.caption()) == u"OK";
}

}  // namespace

// BS_NOTIFY, so that the focus arriving by Tab or access key is reported.
ButtonWindow::ButtonWindow(const ui::Button& button, WindowContext& context, int id)
    : ControlWindow(button, L"BUTTON", BS_PUSHBUTTON | BS_NOTIFY | WS_TABSTOP, 0, context, id) {}

bool ButtonWindow::isDefault() const {
    return captionedOk(control());
}

void ButtonWindow::command(UINT code) {
    if (code == BN_CLICKED)
        act([this](ui::UserActionDriver& d) { d.click(name()); });
}

void ButtonWindow::syncOwn() {
    SetWindowTextW(hwnd(), wide(control().caption()).c_str());
    SendMessageW(hwnd(), BM_SETSTYLE, isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

CheckBoxWindow::CheckBoxWindow(const ui::CheckBox& checkBox, WindowContext& context, int id)
    : ControlWindow(checkBox, L"BUTTON", BS_CHECKBOX | BS_NOTIFY | WS_TABSTOP, 0, context, id),
      m_checkBox(checkBox) {}

void CheckBoxWindow::command(UINT code) {
    if (code == BN_CLICKED)
        act([this](ui::UserActionDriver& d) { d.click(name()); });
}

void CheckBoxWindow::syncOwn() {
    SetWindowTextW(hwnd(), wide(control().caption()).c_str());
    SendMessageW(hwnd(), BM_SETCHECK, m_checkBox.value() != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
}

OptionButtonWindow::OptionButtonWindow(const ui::OptionButton& option, WindowContext& context,
                                       int id)
    : ControlWindow(option, L"BUTTON", BS_RADIOBUTTON | BS_NOTIFY | WS_TABSTOP, 0, context, id),
      m_option(option) {}

void OptionButtonWindow::command(UINT code) {
    // A click on the selected option leaves it selected, as the model does too.
    if (code == BN_CLICKED)
        act([this](ui::UserActionDriver& d) { d.click(name()); });
}

void OptionButtonWindow::syncOwn() {
    SetWindowTextW(hwnd(), wide(control().caption()).c_str());
    SendMessageW(hwnd(), BM_SETCHECK, m_option.value() ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace kelvarin::win32
