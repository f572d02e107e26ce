// Double -> text: the standard form with 15 significant digits, per locale.
#include <gtest/gtest.h>

#include <limits>

#include "automation/Conversions.h"
#include "tests/automation/ConversionsExpect.h"

namespace kelvarin::conv {
namespace {

// Feeds the table of the first test: one double with the exact text expected for it in each of two
// locales. The tests below pin three sides of formatDouble: the text itself, the error for values
// that have no text, and that the text survives a trip through parseDouble.
struct Row {
    const char* name;
    double input;
    const char16_t* enUS;
    const char16_t* deDE;  // nullptr: not checked
};

// Fixed notation holds up to 15 integer digits, counted after rounding: 999999999999999.9 rounds
// to sixteen digits and so prints 1E+15. Small values stay fixed while their digits fit:
// 5.6789e-11 takes exactly 15 decimals, 5.6789e-12 would need 16 and turns to the E form. So does
// 1e-15. Exponents have at least two digits.
TEST(FormatDouble, StandardForm) {
    const Row rows[] = {
        {"integer", 7, u"7", u"7"},
        {"leading zeros gone", 7.0, u"7", nullptr},
        {"trailing zero gone", 1.50, u"1.5", u"1,5"},
        {"tenth", 0.1, u"0.1", u"0,1"},
        {"a third", 1.0 / 3, u"0.333333333333333", u"0,333333333333333"},
        {"two thirds rounds", 2.0 / 3, u"0.666666666666667", nullptr},
        {"binary noise hidden", 0.1 + 0.2, u"0.3", nullptr},
        {"pi", 3.14159265358979323846, u"3.14159265358979", u"3,14159265358979"},
        {"15 digits", 12.345678901234567, u"12.3456789012346", nullptr},
        {"largest fixed", 999999999999999, u"999999999999999", nullptr},
        {"15-digit integer", 123456789012345, u"123456789012345", nullptr},
        {"16-digit integer", 1234567890123456, u"1.23456789012346E+15", u"1,23456789012346E+15"},
        {"rounds up into E form", 999999999999999.9, u"1E+15", nullptr},
        {"1e15", 1e15, u"1E+15", nullptr},
        {"1.2e15", 1.2e15, u"1.2E+15", u"1,2E+15"},
        {"1e16", 1e16, u"1E+16", nullptr},
        {"1.234e16", 1.234e16, u"1.234E+16", nullptr},
        {"1e8", 1e8, u"100000000", nullptr},
        {"1e14", 1e14, u"100000000000000", nullptr},
        {"1e-4", 0.0001, u"0.0001", u"0,0001"},
        {"1e-5 stays fixed", 0.00001, u"0.00001", u"0,00001"},
        {"1.5e-5 stays fixed", 1.5e-5, u"0.000015", nullptr},
        {"1e-10 stays fixed", 1e-10, u"0.0000000001", nullptr},
        {"fits 15 decimals", 5.6789e-11, u"0.000000000056789", nullptr},
        {"does not fit", 5.6789e-12, u"5.6789E-12", nullptr},
        {"1e-15", 1e-15, u"1E-15", nullptr},
        {"many digits small", 1.0 / 30000, u"3.33333333333333E-05", nullptr},
        {"float range", 3.4e38, u"3.4E+38", u"3,4E+38"},
        {"three-digit exponent", 1e100, u"1E+100", nullptr},
        {"smallest normal", 2.2250738585072014e-308, u"2.2250738585072E-308", nullptr},
        {"negative integer", -32768, u"-32768", u"-32768"},
        {"negative fraction", -1.5, u"-1.5", u"-1,5"},
        {"negative small", -1e-5, u"-0.00001", nullptr},
        {"negative zero", -0.0, u"0", u"0"},
    };
    const LocaleInfo en = LocaleInfo::enUS();
    const LocaleInfo de = LocaleInfo::deDE();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(formatDouble(row.input, en), row.enUS);
        // The German text is given only where the locale matters or the form is worth a second
        // look; a null pointer must not reach the comparison.
        if (row.deDE) {
            EXPECT_EQ(formatDouble(row.input, de), row.deDE);
        }
    }
}

TEST(FormatDouble, NonFiniteValuesOverflow) {
    const LocaleInfo en = LocaleInfo::enUS();
    // Neither infinity nor NaN has a text form, so the formatter must raise error 6 for them
    // instead of returning some word.
    for (const double v :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(kelvarin::testing::errorOf([&] { (void)formatDouble(v, en); }), 6);
    }
}

TEST(FormatDouble, ReadsBackAsTheSameText) {
    // What the validation writes back into a field must parse to a value that prints the same.
    const LocaleInfo de = LocaleInfo::deDE();
    // The texts are compared, not the numbers: 1/3 prints as 0,333333333333333, which reads back
    // as a slightly different double. The values cover a full 15 digits, both exponent widths, the
    // longest fixed form and a sign.
    for (const double v : {1.0 / 3, 1.2e15, 5.6789e-11, -1.5, 1e100}) {
        const Text text = formatDouble(v, de);
        SCOPED_TRACE(toUtf8(text));
        EXPECT_EQ(formatDouble(parseDouble(text, de), de), text);
    }
}

}  // namespace
}  // namespace kelvarin::conv
