// UTF-8 <-> UTF-16 at the adapter edges.
#include <gtest/gtest.h>

#include "automation/Text.h"

namespace kelvarin {
namespace {

// Sample lengths run from no bytes to a four-byte character, so each UTF-8 width goes through both
// conversions.
TEST(Text, RoundTrips) {
    const char* samples[] = {"", "FuncName", "M\xC3\xA4rz", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    for (const char* s : samples) {
        SCOPED_TRACE(s);
        EXPECT_EQ(toUtf8(fromUtf8(s)), s);
    }
    EXPECT_EQ(fromUtf8("\xF0\x9F\x98\x80").size(), 2U) << "astral characters take two units";
}

TEST(Text, InvalidInputBecomesReplacementCharacters) {
    struct Row {
        const char* name;
        std::string in;
        Text out;
    };
    // Each bad sequence collapses into a single U+FFFD, not one per byte: the two bytes C0 AF give
    // one unit, while the valid letters around a fault survive.
    const Row rows[] = {
        {"lone continuation", "a\x80z", u"a\uFFFDz"},
        {"truncated sequence", "a\xE2\x82", u"a\uFFFD"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
        {"invalid lead", "\xFFx", u"\uFFFDx"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fromUtf8(row.in), row.out);
    }
    // A lone high surrogate has no UTF-8 form, so U+FFFD comes out as EF BF BD.
    EXPECT_EQ(toUtf8(Text(1, char16_t{0xD800})), "\xEF\xBF\xBD");
}

TEST(Text, DecimalTextHasNoPadding) {
    EXPECT_EQ(decimalText(0), u"0");
    EXPECT_EQ(decimalText(10), u"10");
    EXPECT_EQ(decimalText(-32768), u"-32768");
    // The minimum is written as a subtraction because 9223372036854775808 does not fit a signed
    // 64-bit literal.
    EXPECT_EQ(decimalText(-9223372036854775807LL - 1), u"-9223372036854775808");
    EXPECT_EQ(decimalText(9223372036854775807LL), u"9223372036854775807");
}

}  // namespace
}  // namespace kelvarin
