// The up-down control: the native arrows, attached to the buddy's window, report the direction
// of each step; the model steps its value and writes the buddy's text.
#include <windows.h>
// after windows.h, whose types it uses
#include <commctrl.h>

#include "frontends/win32/ControlWindows.h"
#include "ui/UpDown.h"
#include "ui/UserActionDriver.h"

namespace kelvarin::win32 {
namespace {

// The native position stays in the middle of its range, so both arrows always report a step;
// the model knows its own limits.
constexpr int kNativeMin = 0;
constexpr int kNativeMiddle = 1;
constexpr int kNativeMax = 2;

}  // namespace

// No UDS_SETBUDDYINT: the model writes the buddy's text. No alignment style, so the buddy keeps
// its own place.
UpDownWindow::UpDownWindow(const ui::UpDown& upDown, WindowContext& context, int id)
    : ControlWindow(upDown, UPDOWN_CLASSW, UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, context, id) {
    SendMessageW(hwnd(), UDM_SETRANGE32, kNativeMin, kNativeMax);
    SendMessageW(hwnd(), UDM_SETPOS32, 0, kNativeMiddle);
}

void UpDownWindow::attachBuddy(HWND buddy) {
    SendMessageW(hwnd(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0);
}

LRESULT UpDownWindow::notify(const NMHDR& header) {
    if (header.code != UDN_DELTAPOS)
        return 0;
    const auto& step = reinterpret_cast<const NMUPDOWN&>(header);
    const ui::SpinDirection direction =
        step.iDelta > 0 ? ui::SpinDirection::Up : ui::SpinDirection::Down;
    if (step.iDelta != 0)
        act([&](ui::UserActionDriver& d) { d.spin(name(), direction); });
    return TRUE;  // the native position does not move
}

void UpDownWindow::syncOwn() {}

}  // namespace kelvarin::win32
