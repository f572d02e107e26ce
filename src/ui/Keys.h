// Key codes and shift-state bits of KeyDown, numbered as the platform numbers them.
#pragma once

#include <cstdint>

namespace kelvarin::ui::keys {

inline constexpr int16_t kReturn = 13;
inline constexpr int16_t kEscape = 27;

inline constexpr int16_t kShiftMask = 1;
inline constexpr int16_t kCtrlMask = 2;
inline constexpr int16_t kAltMask = 4;

}  // namespace kelvarin::ui::keys
