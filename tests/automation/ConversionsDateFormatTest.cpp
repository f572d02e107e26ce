// Date -> text in the general date form, per locale, and the round trip through the parser.
#include <gtest/gtest.h>

#include <limits>

#include "automation/Conversions.h"
#include "tests/automation/ConversionsExpect.h"

namespace kelvarin::conv {
namespace {

struct Row {
    const char* name;
    // Days counted from 30 December 1899, with the time of day as the fraction.
    double serial;
    const char16_t* enUS;
    const char16_t* deDE;  // nullptr: not checked
};

// Day 0 with a fraction prints the time alone, a whole day prints the date alone, and anything
// else prints both; serial 0 itself prints midnight. Before day 0 the fraction still counts
// forward: -49192.24 is day -49192 plus 0.24 of a day, or 20,736 seconds, which is 5:45:36.
TEST(FormatDate, GeneralDateForm) {
    const Row rows[] = {
        {"zero date is midnight only", 0, u"12:00:00 AM", u"00:00:00"},
        {"morning time only", 0.354166666666667, u"8:30:00 AM", u"08:30:00"},
        {"evening time only", 0.854166666666667, u"8:30:00 PM", u"20:30:00"},
        {"noon", 0.5, u"12:00:00 PM", u"12:00:00"},
        {"date only at midnight", 36916, u"1/25/2001", u"25.01.2001"},
        {"date and time", 36916.3541666667, u"1/25/2001 8:30:00 AM", u"25.01.2001 08:30:00"},
        {"replacement date", 39448, u"1/1/2008", u"01.01.2008"},
        {"day 1", 1, u"12/31/1899", u"31.12.1899"},
        {"day 2", 2, u"1/1/1900", u"01.01.1900"},
        {"seconds rounded", 3.34, u"1/2/1900 8:09:36 AM", nullptr},
        {"end of 1900", 365, u"12/30/1900", nullptr},
        {"quarter day", 365.25, u"12/30/1900 6:00:00 AM", nullptr},
        {"noon in 1903", 1461.5, u"12/31/1903 12:00:00 PM", nullptr},
        {"first day", -657434, u"1/1/100", u"01.01.100"},
        {"last day", 2958465, u"12/31/9999", u"31.12.9999"},
        {"before day 0 the fraction is the time", -49192.24, u"4/24/1765 5:45:36 AM",
         u"24.04.1765 05:45:36"},
        {"rounding carries into the next day", 36916.999999999, u"1/26/2001 12:00:00 AM", nullptr},
    };
    const LocaleInfo en = LocaleInfo::enUS();
    const LocaleInfo de = LocaleInfo::deDE();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The fraction is rounded to whole seconds before the date is settled. 36916.999999999
        // rounds to 86,400 seconds, so the day moves to 26 January, and the midnight is still
        // printed although a whole serial would omit it.
        EXPECT_EQ(formatDate(OleDate{row.serial}, en), row.enUS);
        if (row.deDE) {
            EXPECT_EQ(formatDate(OleDate{row.serial}, de), row.deDE);
        }
    }
}

TEST(FormatDate, OutsideTheDateRangeIsAnInvalidArgument) {
    const LocaleInfo en = LocaleInfo::enUS();
    // The first two values lie one day outside the limits that the table above accepts, -657434
    // and 2958465.
    for (const double serial : {-657435.0, 2958466.0, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(serial);
        // 5 is the invalid argument number, distinct from the 13 that unreadable text raises.
        EXPECT_EQ(kelvarin::testing::errorOf([&] { (void)formatDate(OleDate{serial}, en); }), 5);
    }
}

TEST(FormatDate, NormalisedTextReadsBackToTheSameDate) {
    // The validation replaces a date by its general form; that text must mean the same date.
    for (const LocaleInfo& locale : {LocaleInfo::enUS(), LocaleInfo::deDE()}) {
        for (const double serial : {0.354166666666667, 36916.0, 36916.3541666667, 40724.5559490741,
                                    -49192.24, 2958465.0}) {
            const Text text = formatDate(OleDate{serial}, locale);
            SCOPED_TRACE(locale.name + " " + toUtf8(text));
            // The text holds whole seconds only, so the serial can come back up to half a second
            // away, which is 0.5 / 86400 of a day.
            EXPECT_NEAR(parseDate(text, locale).value, serial, 0.5 / 86400);
        }
    }
}

// Parsing and formatting together settle the spelling: a month name becomes a number, a 24-hour
// time gains AM or PM, and the year 08 is written out as 2008.
TEST(FormatDate, AcceptedTextsNormaliseToTheGeneralForm) {
    const LocaleInfo en = LocaleInfo::enUS();
    EXPECT_EQ(formatDate(parseDate(u"January 25, 2001 8:30:00", en), en), u"1/25/2001 8:30:00 AM");
    EXPECT_EQ(formatDate(parseDate(u"20:30:00", en), en), u"8:30:00 PM");
    EXPECT_EQ(formatDate(parseDate(u"1/1/08", en), en), u"1/1/2008");
}

TEST(FormatDate, PatternLettersAndQuotedText) {
    LocaleInfo locale = LocaleInfo::enUS();
    // Text between single quotes is copied as it stands, so the letters of 'day' are not read as
    // pattern letters, while a doubled quote prints one apostrophe. dddd and MMMM give full names,
    // and yy the last two digits of the year.
    locale.shortDatePattern = u"dddd, d MMMM yy 'day' d''";
    // hh pads the hour to two digits and a single t prints just the first letter of AM or PM.
    locale.longTimePattern = u"hh:mm t";
    EXPECT_EQ(formatDate(OleDate{36916.354166666667}, locale),
              u"Thursday, 25 January 01 day 25' 08:30 A");
    locale.shortDatePattern = u"ddd d MMM yyyy";
    // The time pattern set above is still in force but adds nothing, because 36916 is a whole day.
    EXPECT_EQ(formatDate(OleDate{36916}, locale), u"Thu 25 Jan 2001");
}

}  // namespace
}  // namespace kelvarin::conv
