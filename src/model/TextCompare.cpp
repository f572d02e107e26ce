// Simple case folding without a locale library: upper-case letters map to their lower case.
#include "model/TextCompare.h"

namespace kelvarin {
namespace {

char16_t foldLatinExtendedA(char16_t c) noexcept {
    // Pairs run upper/lower from an even code, except in the two runs that start odd.
    const bool oddRun = (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
    if (c == 0x0130 || c == 0x0131 || c == 0x0138 || c == 0x0149 || c == 0x017F)
        return c;
    if (c == 0x0178)
        return 0x00FF;
    const bool upper = oddRun ? (c % 2 == 1) : (c % 2 == 0);
    return upper ? static_cast<char16_t>(c + 1) : c;
}

char16_t foldCase(char16_t c) noexcept {
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c + 0x20);
    if (c < 0x00C0)
        return c;
    if (c <= 0x00DE && c != 0x00D7)
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x0100 && c <= 0x017F)
        return foldLatinExtendedA(c);
    if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2)
        return static_cast<char16_t>(c + 0x20);
    if (c == 0x0386)
        return 0x03AC;
    if (c >= 0x0388 && c <= 0x038A)
        return static_cast<char16_t>(c + 0x25);
    if (c == 0x038C)
        return 0x03CC;
    if (c == 0x038E || c == 0x038F)
        return static_cast<char16_t>(c + 0x3F);
    if (c >= 0x0400 && c <= 0x040F)
        return static_cast<char16_t>(c + 0x50);
    if (c >= 0x0410 && c <= 0x042F)
        return static_cast<char16_t>(c + 0x20);
    return c;
}

}  // namespace

bool equalsIgnoreCase(TextView a, TextView b) noexcept {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && foldCase(a[i]) != foldCase(b[i]))
            return false;
    }
    return true;
}

}  // namespace kelvarin
