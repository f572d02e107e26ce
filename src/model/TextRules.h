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

// A set of ASCII characters as a bit mask, made when the program is compiled: every name of a
// package is checked against one, a single test per character.
class AsciiSet {
  public:
    template <std::size_t N>
    consteval explicit AsciiSet(const char16_t (&chars)[N]) {
        for (std::size_t i = 0; i + 1 < N; ++i) {
            if (chars[i] >= 128)
                throw "an ASCII set holds ASCII characters only";  // fails the compilation
            (chars[i] < 64 ? m_low : m_high) |= uint64_t{1} << (chars[i] % 64);
        }
    }
    constexpr bool contains(char16_t c) const noexcept {
        return c < 64 ? ((m_low >> c) & 1) != 0 : c < 128 && ((m_high >> (c - 64)) & 1) != 0;
    }

  private:
    uint64_t m_low = 0;   // the characters 0-63
    uint64_t m_high = 0;  // 64-127
};

inline constexpr AsciiSet kGeneralFirstSet{kGeneralFirstChars};
inline constexpr AsciiSet kRFirstSet{kRFirstChars};
inline constexpr AsciiSet kGeneralForbiddenSet{kGeneralForbiddenChars};
inline constexpr AsciiSet kRForbiddenSet{kRForbiddenChars};
inline constexpr AsciiSet kForbiddenTextSet{kForbiddenTextChars};

// Whether text contains any character of the set.
inline bool containsAnyOf(TextView text, const AsciiSet& chars) noexcept {
    for (const char16_t c : text) {
        if (chars.contains(c))
            return true;
    }
    return false;
}

}  // namespace kelvarin
