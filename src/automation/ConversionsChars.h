// Character classes and locale-string matching shared by the number and date parsers.
#pragma once

#include <cstddef>

#include "automation/Text.h"

namespace kelvarin::conv::detail {

// Blanks the parsers skip: the ASCII white space, the no-break spaces and the Unicode space
// separators. Fixed rather than taken from iswspace so the result never depends on the C locale.
constexpr bool isBlank(char16_t c) noexcept {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

constexpr bool isDigit(char16_t c) noexcept {
    return c >= u'0' && c <= u'9';
}

// Simple case folding for the scripts whose month and day names the locales carry (Latin,
// Greek, Cyrillic); other characters compare exactly.
constexpr char16_t foldCase(char16_t c) noexcept {
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c + 0x20);
    if (c < 0xC0)
        return c;
    if (c <= 0xDE)
        return c == 0xD7 ? c : static_cast<char16_t>(c + 0x20);
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs upper/lower case on even/odd code points, shifted by one in
        // the two runs that start at an odd code point.
        const bool shifted = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F)
            return c;
        if (c == 0x178)
            return 0xFF;
        const bool upper = shifted ? (c % 2 == 1) : (c % 2 == 0);
        return upper ? static_cast<char16_t>(c + 1) : c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x400 && c <= 0x40F)
        return static_cast<char16_t>(c + 0x50);
    if (c >= 0x410 && c <= 0x42F)
        return static_cast<char16_t>(c + 0x20);
    return c;
}

// True when text[at...] begins with the non-empty word, exactly.
inline bool matchesAt(TextView text, std::size_t at, TextView word) noexcept {
    return !word.empty() && text.size() - at >= word.size() && text.substr(at, word.size()) == word;
}

// True when text[at...] begins with the non-empty word, ignoring letter case.
inline bool matchesAtIgnoreCase(TextView text, std::size_t at, TextView word) noexcept {
    if (word.empty() || text.size() - at < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (foldCase(text[at + i]) != foldCase(word[i]))
            return false;
    }
    return true;
}

}  // namespace kelvarin::conv::detail
