// Text -> date per locale: layouts, date orders and their fallbacks, names, times and rejects.
#include <gtest/gtest.h>

#include <optional>

#include "automation/Conversions.h"
#include "automation/ConversionsDateParse.h"
#include "tests/automation/ConversionsExpect.h"

namespace kelvarin::conv {
namespace {

// Year-less dates land in this year in the tables below.
constexpr int kThisYear = 2024;

// The serial of a day plus a time of day.
double at(double day, int hour = 0, int minute = 0, int second = 0) {
    // 8:30:00 is 30,600 seconds, or 0.354166... of a day. The divisor is a double, since integer
    // division would give 0 for every time of day.
    const double fraction = ((hour * 60 + minute) * 60 + second) / 86400.0;
    // Before day 0 the time is taken away from the serial, because the fraction counts forward
    // from the day whatever the sign. at(-49192, 5, 45, 36) is -49192.24 and not -49191.76.
    return day < 0 ? day - fraction : day + fraction;
}

struct Row {
    const char* name;
    const char16_t* input;
    // Holds the full serial, so a row with a date and a time is written through at().
    std::optional<double> expected;  // nullopt: rejected
};

// Lets the reject tables name their outcome while still converting to an empty optional.
const std::nullopt_t kRejected = std::nullopt;

// Runs a table against one locale. It calls the variant that takes the year as an argument, so
// that a text such as "1/25" gives the same serial whenever the test runs.
void checkRows(const LocaleInfo& locale, std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto date = detail::tryParseDateInYear(row.input, locale, kThisYear);
        // Checked by itself first, so that a text wrongly accepted or wrongly rejected is reported
        // even though the value comparison below is skipped.
        EXPECT_EQ(date.has_value(), row.expected.has_value());
        // Both sides must hold a value before either is dereferenced; after a mismatch above, one
        // of them is empty.
        if (date && row.expected) {
            // The tolerance is under a tenth of a millisecond, which allows for floating-point
            // error in the fraction but not for a wrong second.
            EXPECT_NEAR(date->value, *row.expected, 1e-9);
        }
    }
}

// Month-day-year is tried first and other orders follow only when it cannot hold: 13-1-1970 has no
// month 13 and is read as 13 January. Names match in any case, and a day name is skipped without
// being compared with the date.
TEST(ParseDate, EnUsForms) {
    // Missing parts are filled in. "Jan 25" is a day in kThisYear, but 35 cannot be a day, so "Jan
    // 35" is 1 January 2035, and "12 2001" is 1 December 2001. Two-digit years split between 49,
    // read as 2049, and 50, read as 1950. PM adds twelve hours below noon, so "00:00 pm" is 0.5,
    // while AM turns hour 12 into 0 and leaves hour 13 alone.
    checkRows(
        LocaleInfo::enUS(),
        {
            {"day month-name year", u"25 January 2001", 36916},
            {"time", u"8:30:00", at(0, 8, 30)},
            {"24-hour time", u"20:30:00", at(0, 20, 30)},
            {"PM", u"8:30:00 PM", at(0, 20, 30)},
            {"p alone", u"8:30:00 p", at(0, 20, 30)},
            {"a alone", u"8:30 a", at(0, 8, 30)},
            {"lower-case pm", u"8:30 pm", at(0, 20, 30)},
            {"month-name date then time", u"January 25, 2001 8:30:00", at(36916, 8, 30)},
            {"time then date", u"8:30:00 Jan 25, 2001", at(36916, 8, 30)},
            {"period after the month abbreviation", u"8:30:00 Jan. 25, 2001", at(36916, 8, 30)},
            {"numeric date then time", u"1/25/2001 8:30:00", at(36916, 8, 30)},
            {"seconds and PM", u"6/30/2011 01:20:34 PM", at(40724, 13, 20, 34)},
            {"two-digit year", u"1/1/08", 39448},
            {"slashes", u"1/2/1970", 25570},
            {"hyphens", u"1-2-1970", 25570},
            {"abbreviation between hyphens", u"2-Jan-1970", 25570},
            {"abbreviation between slashes", u"2/Jan/1970", 25570},
            {"abbreviation between blanks", u"2 Jan 1970", 25570},
            {"names ignore case", u"JANUARY 25 2001", 36916},
            {"falls back to day-month-year", u"13-1-1970", 25581},
            {"year first", u"1970-1-13", 25581},
            {"ISO date and time", u"2013-05-14 02:04:12", at(41408, 2, 4, 12)},
            {"falls back from 25/1/2001", u"25/1/2001", 36916},
            {"day name ignored", u"Thursday, January 25, 2001", 36916},
            {"abbreviated day name ignored", u"Thu 1/25/2001", 36916},
            {"midnight by AM", u"12:00 AM", 0},
            {"PM on hour zero", u"00:00 pm", 0.5},
            {"noon hour stays", u"12:59 pm", at(0, 12, 59)},
            {"AM ignored above twelve", u"13:00 AM", at(0, 13)},
            {"hour with AM alone", u"1 am", at(0, 1)},
            {"hour with AM before a date", u"3 am 1 2", at(45293, 3)},
            {"date then hour with PM", u"1/2/2001 3 pm", at(36893, 15)},
            {"point is a time separator", u"2.5", at(0, 2, 5)},
            {"month name and a year", u"Jan 35", 49310},
            {"month name and a day", u"Jan 25", 45316},
            {"month number and year", u"12 2001", 37226},
            {"day and month in this year", u"1/25", 45316},
            {"year 30 is 2030", u"1 1 30", 47484},
            {"year 49 is 2049", u"1 1 49", 54424},
            {"year 50 is 1950", u"1 1 50", 18264},
            {"year 99 is 1999", u"12 31 99", 36525},
            {"leap day", u"2/29/2000", 36585},
            {"first day", u"1/1/100", -657434},
            {"last day", u"12/31/9999", 2958465},
            {"before day 0, time counts forward", u"4/24/1765 5:45:36 AM", at(-49192, 5, 45, 36)},
            {"ideographic space", u"1/25/2001\u30008:30:00", at(36916, 8, 30)},
        });
}

// Text is rejected as a whole: no row is accepted by dropping the part that does not fit. The
// limits are hour 23, minute 59, second 59 and year 9999, and a day must exist in its month, so 29
// February 1900 fails because 1900 was not a leap year.
TEST(ParseDate, EnUsRejects) {
    // A separator has to stand between two parts, hence the rejects for a leading, trailing or
    // dangling one. A single number is no date either, even though 1 would be a valid serial. The
    // point belongs to times in en-US, so 02.01.1970 fails here although the de-DE table accepts
    // it.
    checkRows(LocaleInfo::enUS(),
              {
                  {"fractional seconds", u"2013-05-14 02:04:12.017000000", kRejected},
                  {"no such day", u"32/1/2001", kRejected},
                  {"no valid order", u"2 32 3", kRejected},
                  {"two numbers, no valid order", u"32 49", kRejected},
                  {"not a leap year", u"2/29/1900", kRejected},
                  {"year beyond 9999", u"1/1/10000", kRejected},
                  {"word", u"abc", kRejected},
                  {"empty", u"", kRejected},
                  {"blank", u" ", kRejected},
                  {"boolean word", u"True", kRejected},
                  {"zero", u"0", kRejected},
                  {"one number", u"1", kRejected},
                  {"time and one number", u"1.5 2", kRejected},
                  {"hour 24", u"24:00", kRejected},
                  {"minute 60", u"0:60", kRejected},
                  {"second 60", u"0:0:60", kRejected},
                  {"hour 24 with a point", u"24.00", kRejected},
                  {"German date in en-US", u"02.01.1970", kRejected},
                  {"prefix of a month name", u"Janu 25 2001", kRejected},
                  {"German month name", u"25 Januar 2001", kRejected},
                  {"trailing comma", u"1/1/2008,", kRejected},
                  {"trailing separator", u"1/1/2008/", kRejected},
                  {"three date separators", u"1/2/3/4", kRejected},
                  {"separator first", u"/1/2", kRejected},
                  {"time separator first", u":30", kRejected},
                  {"dangling time separator", u"8:30: 1/2/2001", kRejected},
                  {"date separator into the time", u"1/2/ 8:30", kRejected},
                  {"two times", u"8:30 9:30", kRejected},
                  {"time between date numbers", u"1 8:30 2", kRejected},
                  {"two AM/PM", u"8 am pm", kRejected},
                  {"AM/PM first", u"pm 8:30", kRejected},
                  {"AM/PM on a date number", u"8:30 1/2 pm", kRejected},
                  {"seven numbers", u"1 2 3 4 5 6 7", kRejected},
                  {"two month names", u"Jan Feb 2001", kRejected},
                  {"month name in the time", u"8:Jan", kRejected},
                  {"other character", u"1/2/2001 #", kRejected},
              });
}

// Bare numbers: how many there are and where the time separators fall decide the layout.
TEST(ParseDate, EnUsNumberLayouts) {
    // Numbers joined by a point or colon form the time, and the others must make a date of two or
    // three numbers. "1.2 3 4" is 1:02 on 4 March 2024, and "1.2.3 4 5 6" is 1:02:03 on 5 April
    // 2006. "1.2.3 4" is rejected because one number is left over. AM can turn a bare last number
    // into the hour, so "1 2 3 am" is 2 January at 3:00, but "1 2 am" leaves a single number for
    // the date and fails.
    checkRows(LocaleInfo::enUS(), {
                                      {"hour.minute", u"0.1", at(0, 0, 1)},
                                      {"two-digit minute", u"0.40", at(0, 0, 40)},
                                      {"colon", u"3:5", at(0, 3, 5)},
                                      {"h.m.s", u"1.5.2", at(0, 1, 5, 2)},
                                      {"a after midnight", u"00:00 a", 0},
                                      {"A on hour twelve", u"12:59 A", at(0, 0, 59)},
                                      {"two months: month first", u"1 2", 45293},
                                      {"two months: the other way", u"2 1", 45323},
                                      {"day that cannot be a month, second", u"1 14", 45305},
                                      {"day that cannot be a month, first", u"14 1", 45305},
                                      {"year and month", u"30 2", 47515},
                                      {"month and year", u"2 30", 47515},
                                      {"day before a month name", u"2 Jan", 45293},
                                      {"year before a month name", u"35 Jan", 49310},
                                      {"month name, hyphen, year", u"Jan-35", 49310},
                                      {"year, slash, month name", u"35/Jan", 49310},
                                      {"three numbers in locale order", u"1 2 3", 37623},
                                      {"year first when the month cannot be", u"14 2 3", 41673},
                                      {"day in the middle", u"2 14 3", 37666},
                                      {"two-digit year 32 first", u"32 2 3", 48247},
                                      {"two-digit year 29", u"1 2 29", 47120},
                                      {"date then hour with AM", u"1 2 3 am", at(45293, 3)},
                                      {"time then two numbers", u"1.2 3 4", at(45355, 1, 2)},
                                      {"two numbers then time", u"3 4 1.2", at(45355, 1, 2)},
                                      {"h.m.s then two numbers", u"1.2.3 4 5", at(45387, 1, 2, 3)},
                                      {"time then three numbers", u"1.2 3 4 5", at(38415, 1, 2)},
                                      {"three numbers then time", u"1 2 3 4.5", at(37623, 4, 5)},
                                      {"six numbers", u"1.2.3 4 5 6", at(38812, 1, 2, 3)},
                                      {"separator last", u"0.", kRejected},
                                      {"separator first", u".0", kRejected},
                                      {"sign first", u"-1.1", kRejected},
                                      {"sign last", u"1.1-", kRejected},
                                      {"semicolons", u"1;2;3", kRejected},
                                      {"parentheses", u"(1:2)", kRejected},
                                      {"minute 60 with a point", u"0.60", kRejected},
                                      {"hour with PM and one number", u"1 2 am", kRejected},
                                      {"number after hour with AM", u"1 am 2", kRejected},
                                      {"one number then time", u"1 5.2", kRejected},
                                      {"hour with AM between numbers", u"1 2 am 3", kRejected},
                                      {"h.m.s and one number", u"1.2.3 4", kRejected},
                                      {"two times of two", u"1.2 3.4", kRejected},
                                      {"four time fields", u"1.2.3.4", kRejected},
                                      {"four numbers", u"1 2 3 4", kRejected},
                                      {"AM away from the time", u"1 am 2 3.4", kRejected},
                                      {"time, number, time", u"1.2 3 4.5", kRejected},
                                      {"AM after the date", u"1.2.3 4 5 am", kRejected},
                                      {"six plain numbers", u"1 2 3 4 5 6", kRejected},
                                  });
}

// The same parser with day-month-year first, so 1/2/2001 is 1 February, serial 36923. The fallback
// works the other way round from en-US: 02.13.1970 has no month 13 and becomes 13 February.
TEST(ParseDate, DeDeForms) {
    // The point separates date parts here and may also follow a day number or a month
    // abbreviation. Month names and AM/PM words come from the locale, which is why "25 January
    // 2001" and "8:30 AM" are rejected while März matches with a capital Ä.
    checkRows(LocaleInfo::deDE(), {
                                      {"points are date separators", u"02.01.1970", 25570},
                                      {"with midnight", u"02.01.1970 00:00:00", 25570},
                                      {"date and time", u"25.01.2001 08:30:00", at(36916, 8, 30)},
                                      {"falls back to month-day", u"02.13.1970", 25612},
                                      {"falls back with hyphens", u"02-13-1970", 25612},
                                      {"year first", u"2020-01-11", 43841},
                                      {"serial 100000", u"2173-10-14", 100000},
                                      {"day first with slashes", u"1/2/2001", 36923},
                                      {"German month name", u"25 Januar 2001", 36916},
                                      {"point after the day", u"25. Januar 2001", 36916},
                                      {"umlaut in any case", u"25 M\u00C4RZ 2001", 36975},
                                      {"abbreviation with a period", u"25. M\u00E4r. 2001", 36975},
                                      {"day name ignored", u"Donnerstag, 25. Januar 2001", 36916},
                                      {"time", u"20:30", at(0, 20, 30)},
                                      {"English month name", u"25 January 2001", kRejected},
                                      {"AM is no word here", u"8:30 AM", kRejected},
                                  });
}

// The message and the parser have to agree, or a user who follows the advice would be turned away
// again. Any change to the listed formats belongs in both places.
TEST(ParseDate, AcceptsEveryFormatTheValidationMessageLists) {
    const LocaleInfo en = LocaleInfo::enUS();
    // Each text either names its year or has no date, so the result does not depend on the day the
    // test runs.
    for (const char16_t* text :
         {u"25 January 2001", u"8:30:00", u"20:30:00", u"January 25, 2001 8:30:00",
          u"8:30:00 Jan. 25, 2001", u"1/25/2001 8:30:00"}) {
        SCOPED_TRACE(toUtf8(text));
        // Acceptance is enough here, since the serials of these same texts are checked in
        // EnUsForms.
        EXPECT_TRUE(tryParseDate(text, en).has_value());
    }
}

// parseDate differs from the try variants in that it raises an error for unreadable text instead
// of returning an empty optional.
TEST(ParseDate, RaisesTypeMismatch) {
    // Neither 31 can be a month, so no order of the numbers fits and the type mismatch, 13, is
    // raised.
    EXPECT_EQ(
        kelvarin::testing::errorOf([] { (void)parseDate(u"31/31/2001", LocaleInfo::enUS()); }), 13);
    // An exact comparison works because a whole day has no fraction to round.
    EXPECT_EQ(parseDate(u"1/1/08", LocaleInfo::enUS()), OleDate{39448});
}

}  // namespace
}  // namespace kelvarin::conv
