// Qt keys as the platform's KeyDown key codes and shift state.
#pragma once

#include <Qt>
#include <cstdint>
#include <optional>

namespace kelvarin::qt {

// The key code of a Qt key (Return and Enter 13, Escape 27, letters their capital, F1 112...);
// nullopt for the keys whose code depends on the keyboard layout (punctuation) and for keys the
// platform does not number.
std::optional<int16_t> platformKeyCode(int qtKey);

// The shift-state bits (Shift 1, Ctrl 2, Alt 4) of keyboard modifiers.
int16_t platformShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace kelvarin::qt
