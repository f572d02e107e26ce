// OLE dates to and from the contract's "YYYY-MM-DDTHH:MM:SS" text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frontends/cli/json/IsoDate.h"

namespace kelvarin::cli {
namespace {

// Checks formatIsoDate and parseIsoDate against each other and against fixed texts. The first test
// sends each value to text, back to a date and to text again; the others cover rounding, the days
// around the epoch, and the values and texts that must be refused. A refusal is an empty result,
// not an exception.
TEST(IsoDate, FormatsAndReadsBackDates) {
    struct Row {
        const char* name;
        double value;
        const char* text;
    };
    // The whole part of an OLE date picks the day and the size of its fraction is the time, added
    // forward even when the value is negative. So -1.25 is day -1, 1899-12-29, plus a quarter day,
    // 06:00, and the 0.24 of -49192.24 is 20736 seconds, 05:45:36.
    const Row rows[] = {
        {"epoch", 0.0, "1899-12-30T00:00:00"},
        {"serial date", 36916.0, "2001-01-25T00:00:00"},
        {"date and time", 36916.0 + 8.5 / 24, "2001-01-25T08:30:00"},
        {"time only", 0.5, "1899-12-30T12:00:00"},
        {"day before the epoch, time subtracted", -1.25, "1899-12-29T06:00:00"},
        {"negative serial with time", -49192.24, "1765-04-24T05:45:36"},
        {"first day of the range", kMinOleDate, "0100-01-01T00:00:00"},
        {"last second of the range", kMaxOleDateDay + 86399.0 / 86400, "9999-12-31T23:59:59"},
        {"leap day", 36950.0, "2001-02-28T00:00:00"},
        {"1900 is no leap year", 61.0, "1900-03-01T00:00:00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(formatIsoDate(OleDate{row.value}), row.text);
        const auto back = parseIsoDate(row.text);
        ASSERT_TRUE(back);
        EXPECT_EQ(formatIsoDate(*back), row.text);
        // The text holds whole seconds, so the value read back may differ by up to half a second.
        EXPECT_NEAR(back->value, row.value, 0.5 / 86400);
    }
}

TEST(IsoDate, RoundsToWholeSecondsCarryingIntoTheNextDay) {
    EXPECT_EQ(formatIsoDate(OleDate{36916.0 + 0.4 / 86400}), "2001-01-25T00:00:00");
    EXPECT_EQ(formatIsoDate(OleDate{36916.0 + 0.6 / 86400}), "2001-01-25T00:00:01");
    // 0.9999999 of a day is 86399.991 seconds, which rounds to 86400 and so must become midnight
    // of the next day, not 24:00:00.
    EXPECT_EQ(formatIsoDate(OleDate{36916.9999999}), "2001-01-26T00:00:00");
    // A negative day's time of day also rounds forward in time.
    EXPECT_EQ(formatIsoDate(OleDate{-1.9999999}), "1899-12-30T00:00:00");
}

TEST(IsoDate, ValuesBetweenMinusOneAndZeroReadBackOnTheEpochDay) {
    // -0.25 and 0.25 both have day 0 and a quarter day of time. They share one text, and reading
    // it gives the positive value.
    EXPECT_EQ(formatIsoDate(OleDate{-0.25}), "1899-12-30T06:00:00");
    EXPECT_EQ(parseIsoDate("1899-12-30T06:00:00"), OleDate{0.25});
}

TEST(IsoDate, RefusesValuesOutsideTheRange) {
    // The third value still lies within the last day, but rounding would carry it into the year
    // 10000.
    const double rows[] = {kMinOleDate - 1.0, kMaxOleDateDay + 1.0, kMaxOleDateDay + 0.9999999,
                           std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity()};
    for (double value : rows) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(formatIsoDate(OleDate{value}));
    }
}

TEST(IsoDate, RefusesTextThatIsNotExactlyTheForm) {
    // Some rows have the right shape and fail on their value: 2001 has no 29 February, and year 99
    // is before the first day of the range. "+001" has the right length but a sign where a digit
    // belongs.
    const char* rows[] = {
        "",
        "2001-01-25",
        "2001-01-25 08:30:00",
        "2001-01-25T08:30:00Z",
        "2001-1-25T08:30:00",
        "2001-02-29T00:00:00",
        "2001-13-01T00:00:00",
        "2001-00-10T00:00:00",
        "2001-01-25T24:00:00",
        "2001-01-25T08:60:00",
        "2001-01-25T08:30:60",
        "0099-12-31T23:59:59",
        "+001-01-25T08:30:00",
        "2001-01-25T08:3a:00",
    };
    for (const char* text : rows) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseIsoDate(text));
    }
}

}  // namespace
}  // namespace kelvarin::cli
