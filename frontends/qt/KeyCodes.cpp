// The virtual-key numbering of the keys a dialog sees.
#include "frontends/qt/KeyCodes.h"

#include <array>
#include <utility>

#include "ui/Keys.h"

namespace kelvarin::qt {
namespace {

// Several Qt keys may share a code: Backtab, which Qt sends for Shift+Tab, counts as Tab. The
// array size has to match the entries, as spare slots would map key 0 to code 0.
constexpr std::array<std::pair<int, int16_t>, 22> kNamedKeys{{
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},
    {Qt::Key_Return, ui::keys::kReturn},
    {Qt::Key_Enter, ui::keys::kReturn},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_Escape, ui::keys::kEscape},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
    {Qt::Key_Menu, 93},
}};

}  // namespace

std::optional<int16_t> platformKeyCode(int qtKey) {
    // Qt numbers letters and digits by their ASCII capitals, as the platform does.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<int16_t>(qtKey);
    // Relies on Qt numbering the function keys consecutively: F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<int16_t>(112 + (qtKey - Qt::Key_F1));
    for (const auto& [key, code] : kNamedKeys) {
        if (key == qtKey)
            return code;
    }
    // Punctuation and unlisted keys end here; callers must handle the missing code.
    return std::nullopt;
}

// Combines the bits, so Shift with Ctrl gives 1 | 2 = 3. Other modifiers, such as Meta or the
// keypad flag, leave no trace in the result.
int16_t platformShiftState(Qt::KeyboardModifiers modifiers) {
    int16_t shift = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        shift |= ui::keys::kShiftMask;
    if (modifiers.testFlag(Qt::ControlModifier))
        shift |= ui::keys::kCtrlMask;
    if (modifiers.testFlag(Qt::AltModifier))
        shift |= ui::keys::kAltMask;
    return shift;
}

}  // namespace kelvarin::qt
