// Key codes and shift-state bits of KeyDown, numbered as the platform numbers them.
#pragma once

#include <cstdint>

namespace kelvarin::ui::keys {

inline constexpr int16_t kTab = 9;
inline constexpr int16_t kReturn = 13;
inline constexpr int16_t kEscape = 27;
inline constexpr int16_t kSpace = 32;
inline constexpr int16_t kPageUp = 33;
inline constexpr int16_t kPageDown = 34;
inline constexpr int16_t kEnd = 35;
inline constexpr int16_t kHome = 36;
inline constexpr int16_t kLeft = 37;
inline constexpr int16_t kUp = 38;
inline constexpr int16_t kRight = 39;
inline constexpr int16_t kDown = 40;
inline constexpr int16_t kF1 = 112;
inline constexpr int16_t kF2 = 113;

inline constexpr int16_t kShiftMask = 1;
inline constexpr int16_t kCtrlMask = 2;
inline constexpr int16_t kAltMask = 4;

// Whether a key types ch as text: a printable character, pressed without Ctrl or Alt.
inline constexpr bool typesText(char16_t ch, int16_t shift) {
    return ch >= 0x20 && ch != 0x7f && (shift & (kCtrlMask | kAltMask)) == 0;
}

}  // namespace kelvarin::ui::keys
