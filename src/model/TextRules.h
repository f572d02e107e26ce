// The character sets and length limits of names and texts; each set is tested in its order.
#pragma once

#include <cstdint>
#include <string_view>

#include "automation/Text.h"

namespace kelvarin {

inline constexpr char16_t kGeneralFirstChars[] = u"0123456789";
inline constexpr char16_t kRFirstChars[] = u"_0123456789";
inline constexpr char16_t kGeneralForbiddenChars[] = u"/.;,:|\\{}[]+=-!@#$%^&*() ~?><'`\"";
// The general set without the full stop, which R names may contain.
inline constexpr char16_t kRForbiddenChars[] = u"/;,:|\\{}[]+=-!@#$%^&*() ~?><'`\"";
// Forbidden in descriptions and string default values.
inline constexpr char16_t kForbiddenTextChars[] = u"\"\\<&";

static_assert(std::u16string_view(kGeneralForbiddenChars).size() == 32);
static_assert(std::u16string_view(kRForbiddenChars).size() == 31);

// Limits in UTF-16 units; a text of exactly the limit is accepted.
inline constexpr std::size_t kMaxFuncNameLength = 100;
inline constexpr std::size_t kMaxFuncDescLength = 250;
inline constexpr std::size_t kMaxNameLength = 100;
inline constexpr std::size_t kMaxPropDescLength = 100;

// Whether text contains any character of chars. The sets are short and mostly ASCII, and every
// name of a package is checked: the ASCII ones become a bit mask, looked up once per character.
inline bool containsAnyOf(TextView text, TextView chars) noexcept {
    uint64_t low = 0, high = 0;  // the characters 0-63 and 64-127 of chars
    bool beyondAscii = false;
    for (const char16_t c : chars) {
        if (c < 64)
            low |= uint64_t{1} << c;
        else if (c < 128)
            high |= uint64_t{1} << (c - 64);
        else
            beyondAscii = true;
    }
    for (const char16_t c : text) {
        if (c < 64    ? (low >> c) & 1
            : c < 128 ? (high >> (c - 64)) & 1
                      : beyondAscii && chars.find(c) != TextView::npos)
            return true;
    }
    return false;
}

}  // namespace kelvarin
