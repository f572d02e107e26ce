// Narrowing to I2 and I4: half to even, the range check, and exact-decimal rounding of text.
#include <gtest/gtest.h>

#include <limits>

#include "automation/Conversions.h"
#include "tests/automation/ConversionsExpect.h"

namespace kelvarin::conv {
namespace {

using kelvarin::testing::errorOf;

// Raised when a number is too large or too small for the target type, and also for NaN and
// infinity.
constexpr int32_t kOverflow = 6;
// Raised when the text is not a number at all, before its size can matter.
constexpr int32_t kMismatch = 13;

// expected is meaningful only when error is 0.
struct DoubleRow {
    const char* name;
    double input;
    int32_t i2;
    // The error number expected, with 0 for success. I2 and I4 have their own, since a value such
    // as 32768 fits only the wider type.
    int32_t i2Error;
    int32_t i4;
    int32_t i4Error;
};

// A tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range is checked on the
// rounded value: 32767.5 rounds to 32768 and overflows I2, whereas -32768.5 rounds to -32768 and
// still fits.
TEST(Narrowing, FromDouble) {
    const DoubleRow rows[] = {
        {"below half", 0.4, 0, 0, 0, 0},
        {"half to even zero", 0.5, 0, 0, 0, 0},
        {"above half", 0.6, 1, 0, 1, 0},
        {"1.5 up to 2", 1.5, 2, 0, 2, 0},
        {"2.5 down to 2", 2.5, 2, 0, 2, 0},
        {"3.5 up to 4", 3.5, 4, 0, 4, 0},
        {"-0.5 to zero", -0.5, 0, 0, 0, 0},
        {"-0.6", -0.6, -1, 0, -1, 0},
        {"-1.5", -1.5, -2, 0, -2, 0},
        {"-2.5", -2.5, -2, 0, -2, 0},
        {"I2 top", 32767.49, 32767, 0, 32767, 0},
        {"I2 rounds over the top", 32767.5, 0, kOverflow, 32768, 0},
        {"I2 beyond", 32768.0, 0, kOverflow, 32768, 0},
        {"I2 bottom tie stays even", -32768.5, -32768, 0, -32768, 0},
        {"I2 below", -32768.51, 0, kOverflow, -32769, 0},
        {"I4 top", 2147483647.49, 0, kOverflow, 2147483647, 0},
        {"I4 rounds over the top", 2147483647.5, 0, kOverflow, 0, kOverflow},
        {"I4 bottom tie", -2147483648.5, 0, kOverflow, std::numeric_limits<int32_t>::min(), 0},
        {"I4 below", -2147483648.51, 0, kOverflow, 0, kOverflow},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0, kOverflow, 0, kOverflow},
        {"infinity", std::numeric_limits<double>::infinity(), 0, kOverflow, 0, kOverflow},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        int16_t i2 = 0;
        int32_t i4 = 0;
        // The conversion may raise, so it runs inside errorOf, which turns the outcome into a
        // number; i2 is left at 0 if it does.
        EXPECT_EQ(errorOf([&] { i2 = narrowToI2(row.input); }), row.i2Error);
        EXPECT_EQ(errorOf([&] { i4 = narrowToI4(row.input); }), row.i4Error);
        // After an error there is no result to compare, and the 0 in the table is just a filler.
        if (row.i2Error == 0) {
            EXPECT_EQ(i2, row.i2);
        }
        if (row.i4Error == 0) {
            EXPECT_EQ(i4, row.i4);
        }
    }
}

struct TextRow {
    const char* name;
    const char16_t* input;
    // For hex text the two widths can differ without an error, because the digits are read as bits
    // of the target type: &H8000 is -32768 as I2 but 32768 as I4.
    int32_t i2;
    int32_t i2Error;
    int32_t i4;
    int32_t i4Error;
};

// Going through a double would lose the digits that decide a tie, so text is rounded on its own
// decimal digits. "2.5000000000000001" gives 3 although the nearest double is 2.5, and "1e-400",
// too small for a double, still gives 0 without an error.
TEST(Narrowing, FromTextRoundsOnTheDecimalDigits) {
    // Hex overflow depends on the number of bits and not on the signed value: &HFFFF fits I2 as
    // -1, while &H10000 needs a 17th bit and overflows. The same happens to I4 one digit past
    // &HFFFFFFFF.
    const TextRow rows[] = {
        {"half to even zero", u"0.5", 0, 0, 0, 0},
        {"half up to even", u"1.5", 2, 0, 2, 0},
        {"negative half", u"-0.5", 0, 0, 0, 0},
        {"negative half to even", u"-1.5", -2, 0, -2, 0},
        {"2.5 to 2", u"2.5", 2, 0, 2, 0},
        {"3.5 to 4", u"3.5", 4, 0, 4, 0},
        {"a trailing zero keeps the tie", u"2.50", 2, 0, 2, 0},
        // As a double this is exactly 2.5; the text is above the tie.
        {"just above the tie", u"2.5000000000000001", 3, 0, 3, 0},
        {"first fraction digit above five", u"2.6", 3, 0, 3, 0},
        {"small fraction", u"7.0001", 7, 0, 7, 0},
        {"far below one", u"1e-400", 0, 0, 0, 0},
        {"exponent", u"1e4", 10000, 0, 10000, 0},
        {"exponent beyond I2", u"1e5", 0, kOverflow, 100000, 0},
        {"fraction by exponent", u"25e-1", 2, 0, 2, 0},
        {"I2 top", u"32767", 32767, 0, 32767, 0},
        {"I2 beyond", u"32768", 0, kOverflow, 32768, 0},
        {"I2 bottom", u"-32768", -32768, 0, -32768, 0},
        {"I2 below", u"-32769", 0, kOverflow, -32769, 0},
        {"rounding carries over the I2 top", u"32767.5", 0, kOverflow, 32768, 0},
        {"I2 bottom tie", u"-32768.5", -32768, 0, -32768, 0},
        {"I4 top", u"2147483647", 0, kOverflow, 2147483647, 0},
        {"I4 beyond", u"2147483648", 0, kOverflow, 0, kOverflow},
        {"I4 bottom", u"-2147483648", 0, kOverflow, std::numeric_limits<int32_t>::min(), 0},
        {"far beyond", u"123456789012345678901234567890", 0, kOverflow, 0, kOverflow},
        {"thousands", u"1,000", 1000, 0, 1000, 0},
        {"blanks and sign", u" -7 ", -7, 0, -7, 0},
        {"hex top", u"&H7FFF", 32767, 0, 32767, 0},
        {"hex sign bit", u"&H8000", -32768, 0, 32768, 0},
        {"hex all ones", u"&HFFFF", -1, 0, 65535, 0},
        {"hex wider than I2", u"&H10000", 0, kOverflow, 65536, 0},
        {"hex 32 bits", u"&HFFFFFFFF", 0, kOverflow, -1, 0},
        {"hex I4 sign bit", u"&H80000000", 0, kOverflow, std::numeric_limits<int32_t>::min(), 0},
        {"hex wider than I4", u"&H100000000", 0, kOverflow, 0, kOverflow},
        {"letters", u"abc", 0, kMismatch, 0, kMismatch},
        {"empty", u"", 0, kMismatch, 0, kMismatch},
    };
    const LocaleInfo en = LocaleInfo::enUS();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        int16_t i2 = 0;
        int32_t i4 = 0;
        // Both widths parse the original text independently, so an overflow in I2 cannot influence
        // the I4 result.
        EXPECT_EQ(errorOf([&] { i2 = parseI2(row.input, en); }), row.i2Error);
        EXPECT_EQ(errorOf([&] { i4 = parseI4(row.input, en); }), row.i4Error);
        if (row.i2Error == 0) {
            EXPECT_EQ(i2, row.i2);
        }
        if (row.i4Error == 0) {
            EXPECT_EQ(i4, row.i4);
        }
    }
}

// The separators swap roles in de-DE: the comma starts the fraction and the point groups digits.
// "1.000" is therefore one thousand, where en-US would read the value one.
TEST(Narrowing, FromTextFollowsTheLocale) {
    const LocaleInfo de = LocaleInfo::deDE();
    // The ties 2,5 and 3,5 go to 2 and 4, which shows that half to even applies to the locale's
    // own decimal sign.
    EXPECT_EQ(parseI2(u"2,5", de), 2);
    EXPECT_EQ(parseI2(u"3,5", de), 4);
    EXPECT_EQ(parseI2(u"1.000", de), 1000);
    EXPECT_EQ(parseI4(u"1.000.000", de), 1000000);
}

}  // namespace
}  // namespace kelvarin::conv
