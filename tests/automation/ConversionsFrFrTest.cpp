// The conversions in fr-FR, a locale built from ICU data rather than a built-in table.
#include <gtest/gtest.h>

#include <optional>

#include "adapters/icu/IcuLocaleInfo.h"
#include "automation/Conversions.h"
#include "automation/ConversionsDateParse.h"
#include "tests/automation/ConversionsExpect.h"

namespace kelvarin::conv {
namespace {

using kelvarin::testing::errorOf;

// Builds the locale from ICU data on the first call and hands out the same object afterwards, so
// the tests in this file share one instance.
const LocaleInfo& frFR() {
    static const LocaleInfo locale = *icudata::localeInfoFromIcu("fr_FR");
    return locale;
}

TEST(FrFrConversions, ParseDouble) {
    struct Row {
        const char* name;
        const char16_t* input;
        std::optional<double> expected;  // nullopt: type mismatch
    };
    // The narrow no-break space, the no-break space and the plain space all count as group
    // separators, because users type the plain one. The point is neither a decimal nor a group
    // separator here, so "1.5" is a mismatch and is not read as 15.
    const Row rows[] = {
        {"comma decimal", u"1,5", 1.5},
        {"plain space groups", u"1 000,5", 1000.5},
        {"narrow no-break space groups", u"1\u202F000,5", 1000.5},
        {"no-break space groups", u"1\u00A0000", 1000},
        {"blanks around", u" 7 ", 7},
        {"leading comma", u",5", 0.5},
        {"euro after a blank", u"1,5 \u20AC", 1.5},
        {"minus", u"-1,5", -1.5},
        {"exponent", u"1,5e3", 1500},
        {"point is nothing here", u"1.5", std::nullopt},
        {"letters", u"abc", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        double value = 0;
        // The assignment happens inside the lambda, so value keeps its 0 when parseDouble raises.
        const int32_t error = errorOf([&] { value = parseDouble(row.input, frFR()); });
        EXPECT_EQ(error, row.expected ? 0 : 13);
        // The error is tested as well, so that a row which failed to parse is reported once and
        // not again for its leftover 0.
        if (row.expected && error == 0) {
            EXPECT_DOUBLE_EQ(value, *row.expected);
        }
    }
}

TEST(FrFrConversions, FormatDouble) {
    EXPECT_EQ(formatDouble(1.5, frFR()), u"1,5");
    EXPECT_EQ(formatDouble(1234.5, frFR()), u"1234,5");  // never grouped
    // The decimal comma also applies in the exponent form.
    EXPECT_EQ(formatDouble(1.2e15, frFR()), u"1,2E+15");
    // Narrowing reads the comma too, then rounds the tie to the even number: 2,5 gives 2.
    EXPECT_EQ(parseI2(u"2,5", frFR()), 2);
}

TEST(FrFrConversions, ParseDate) {
    struct Row {
        const char* name;
        const char16_t* input;
        std::optional<double> expected;
    };
    // 8:30 is 8 * 3600 + 30 * 60 = 30,600 seconds, as a fraction of a day.
    const double halfPastEight = 30600.0 / 86400;
    // Day comes before month, so 1/2/2001 is 1 February. The abbreviation is accepted with and
    // without its period and in any case, but English names are not known to this locale.
    const Row rows[] = {
        {"short date", u"25/01/2001", 36916},
        {"short date and time", u"25/01/2001 08:30:00", 36916 + halfPastEight},
        {"day first", u"1/2/2001", 36923},
        {"month name", u"25 janvier 2001", 36916},
        {"abbreviation with its period", u"25 janv. 2001", 36916},
        {"abbreviation without its period", u"25 JANV 2001", 36916},
        {"accented abbreviation", u"3 f\u00E9vr. 2001", 36925},
        {"day name ignored", u"jeudi 25 janvier 2001", 36916},
        {"time", u"08:30", halfPastEight},
        {"English month name", u"25 January 2001", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows that hold a date all name their year, so the 2024 passed here does not affect
        // an expected value.
        const auto date = detail::tryParseDateInYear(row.input, frFR(), 2024);
        EXPECT_EQ(date.has_value(), row.expected.has_value());
        if (date && row.expected) {
            EXPECT_NEAR(date->value, *row.expected, 1e-9);
        }
    }
}

TEST(FrFrConversions, FormatDate) {
    // Day and month are padded to two digits and the hour runs to 23, with no AM or PM; the last
    // line checks this with an evening time.
    EXPECT_EQ(formatDate(OleDate{36916.3541666667}, frFR()), u"25/01/2001 08:30:00");
    EXPECT_EQ(formatDate(OleDate{39448}, frFR()), u"01/01/2008");
    EXPECT_EQ(formatDate(OleDate{0.854166666666667}, frFR()), u"20:30:00");
}

}  // namespace
}  // namespace kelvarin::conv
