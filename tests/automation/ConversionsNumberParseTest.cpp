// Text -> double and the numeric test, per locale, against the platform's number grammar.
#include <gtest/gtest.h>

#include <cmath>

#include "automation/Conversions.h"
#include "tests/automation/ConversionsExpect.h"

namespace kelvarin::conv {
namespace {

using kelvarin::testing::errorOf;

// Describes one text and what parseDouble must make of it under a locale: either a value or an
// error number. Both grammar tests hand such rows to checkRows, which runs the parser and the
// numeric test on the same text.
struct Row {
    const char* name;
    const char16_t* input;
    double expected;  // ignored when error is set
    // Zero means that the parser must succeed, so rows for valid text can leave it out.
    int32_t error = 0;
};

constexpr int32_t kMismatch = 13;
constexpr int32_t kOverflow = 6;

// Runs every row to its end even after a failed one, since the EXPECT checks don't stop the loop;
// the trace names the row at fault.
void checkRows(const LocaleInfo& locale, std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        double value = 0.0;
        // The lambda writes through the reference, so the value comes out beside the error number.
        // When the parser throws, the value keeps its 0.0 and is not compared.
        const int32_t error = errorOf([&] { value = parseDouble(row.input, locale); });
        EXPECT_EQ(error, row.error);
        if (row.error == 0) {
            // Tolerates a difference of a few units in the last place. Exact rounding is checked
            // separately in RoundsCorrectlyFromManyDigits.
            EXPECT_DOUBLE_EQ(value, row.expected);
        }
        // The numeric test agrees with the parser; an overflow is still a number.
        EXPECT_EQ(isNumeric(row.input, locale), row.error != kMismatch);
    }
}

// Once a digit has been read, grouping commas may stand anywhere in the integer part, so "1,2" is
// 12 and "1,00,0,," is 1000, but not before the first digit or inside the fraction. A sign may
// lead or trail, not both, and parentheses negate. A currency sign rules out an exponent or a hex
// prefix after it.
TEST(ParseDouble, EnUsGrammar) {
    // Hex is read as a 32-bit pattern: &H80000000 has the top bit set and gives -2147483648, while
    // &HFFFF stays 65535 and a ninth digit overflows. Range errors are one-sided: 1e400 raises
    // overflow, 1e-400 quietly becomes 0. The eight-digit exponents must end the same way and not
    // wrap around.
    checkRows(LocaleInfo::enUS(),
              {
                  {"plain", u"7", 7},
                  {"leading zeros", u"007", 7},
                  {"blanks around", u"  7 ", 7},
                  {"tab, CR, LF, NBSP around", u"\t\r\n\u00A07\u00A0\n", 7},
                  {"ideographic space", u"\u30007", 7},
                  {"leading plus", u"+7", 7},
                  {"leading minus", u"-7", -7},
                  {"trailing minus", u"7-", -7},
                  {"trailing plus", u"7+", 7},
                  {"blank after the sign", u"- 7", -7},
                  {"minus on both sides", u"-7-", 0, kMismatch},
                  {"double minus", u"--7", 0, kMismatch},
                  {"parentheses", u"(7)", -7},
                  {"unclosed parenthesis", u"(7", 0, kMismatch},
                  {"unopened parenthesis", u"7)", 0, kMismatch},
                  {"thousands", u"1,000", 1000},
                  {"comma is never a decimal", u"1,2", 12},
                  {"odd grouping", u"1,00,0,,", 1000},
                  {"doubled separators", u"1,,000", 1000},
                  {"thousands before the first digit", u",1", 0, kMismatch},
                  {"trailing thousands", u"1,", 1},
                  {"thousands and decimal", u"1,000.5", 1000.5},
                  {"grouping inside the fraction", u"1.5,5", 0, kMismatch},
                  {"leading point", u".5", 0.5},
                  {"trailing point", u"5.", 5},
                  {"point alone", u".", 0, kMismatch},
                  {"two points", u"1.2.3", 0, kMismatch},
                  {"adjacent points", u"1..1", 0, kMismatch},
                  {"exponent", u"1e3", 1000},
                  {"upper-case exponent", u"1E3", 1000},
                  {"signed exponent", u"1e+03", 1000},
                  {"fraction and negative exponent", u"1.5e-3", 0.0015},
                  {"exponent without digits", u"1e", 0, kMismatch},
                  {"exponent sign without digits", u"1e+", 0, kMismatch},
                  {"blank before the exponent", u"1 e3", 0, kMismatch},
                  {"d is no exponent", u"1d3", 0, kMismatch},
                  {"leading currency", u"$1.50", 1.5},
                  {"trailing currency", u"1.50$", 1.5},
                  {"repeated trailing currency", u"$11$$", 11},
                  {"minus before currency", u"-$1", -1},
                  {"minus after currency", u"$-1", -1},
                  {"no exponent after currency", u"$1e3", 0, kMismatch},
                  {"currency alone", u"$", 0, kMismatch},
                  {"hex", u"&HFF", 255},
                  {"lower-case hex", u"&hff", 255},
                  {"octal", u"&O17", 15},
                  {"octal digit out of range", u"&O8", 0, kMismatch},
                  {"hex without digits", u"&H", 0, kMismatch},
                  {"hex is integer-only", u"&ha.2", 0, kMismatch},
                  {"hex as a 32-bit pattern", u"&H80000000", -2147483648.0},
                  {"hex 16 bits", u"&HFFFF", 65535},
                  {"hex wider than 32 bits", u"&H100000000", 0, kOverflow},
                  {"no hex after currency", u"$&H10", 0, kMismatch},
                  {"C hex prefix", u"0x10", 0, kMismatch},
                  {"bare hex digits", u"FE", 0, kMismatch},
                  {"leading zero is not octal", u"010", 10},
                  {"empty", u"", 0, kMismatch},
                  {"blank", u" ", 0, kMismatch},
                  {"letters", u"abc", 0, kMismatch},
                  {"digits then letters", u"12abc", 0, kMismatch},
                  {"number and word", u"45 Help", 0, kMismatch},
                  {"blank inside the digits", u"1 000", 0, kMismatch},
                  {"beyond the double range", u"1e400", 0, kOverflow},
                  {"just beyond the largest double", u"1.8e308", 0, kOverflow},
                  {"below the double range", u"1e-400", 0},
                  {"huge negative exponent", u"1e-94938484", 0},
                  {"huge positive exponent", u"1e94938484", 0, kOverflow},
                  {"largest double", u"1.7976931348623157e308", 1.7976931348623157e308},
              });
}

// The same grammar with the roles of point and comma exchanged. A point is dropped as grouping, so
// "1.5" reads as 15 and "0.1" as 1, and ".5" fails because grouping can't come before the first
// digit.
TEST(ParseDouble, DeDeGrammar) {
    // Only the locale's own currency sign is accepted, with or without a blank before it, so "$1"
    // is a mismatch here although en-US takes it.
    checkRows(LocaleInfo::deDE(), {
                                      {"comma decimal", u"1,5", 1.5},
                                      {"point is thousands", u"1.5", 15},
                                      {"both separators", u"1.000,5", 1000.5},
                                      {"point after zero", u"0.1", 1},
                                      {"leading comma", u",5", 0.5},
                                      {"leading thousands separator", u".5", 0, kMismatch},
                                      {"euro after a blank", u"1,5 \u20AC", 1.5},
                                      {"euro before", u"\u20AC1,5", 1.5},
                                      {"dollar is no currency here", u"$1", 0, kMismatch},
                                      {"blank is no separator here", u"1 000", 0, kMismatch},
                                      {"exponent", u"1,5e3", 1500},
                                  });
}

TEST(ParseDouble, RoundsCorrectlyFromManyDigits) {
    const LocaleInfo en = LocaleInfo::enUS();
    // Compares exactly, unlike the table tests: the parser must give the same double as the
    // compiler gives for the literal.
    EXPECT_EQ(parseDouble(u"0.1", en), 0.1);
    EXPECT_EQ(parseDouble(u"3.14159265358979", en), 3.14159265358979);
    // The last digit adds 1e-501, far below half a unit in the last place of 1.0, so the nearest
    // double is 1.0 itself. The parser has to read all of the more than 500 characters without
    // failing.
    const std::u16string longOne = u"1." + std::u16string(500, u'0') + u"1";
    EXPECT_EQ(parseDouble(longOne, en), 1.0);
    // This is 1e400 written out without an exponent: overflow must follow from the value and not
    // from the notation.
    const std::u16string tooLong = u"1" + std::u16string(400, u'0');
    EXPECT_EQ(errorOf([&] { (void)parseDouble(tooLong, en); }), kOverflow);
}

TEST(ParseDouble, ErrorsCarryTheStandardDescriptions) {
    const LocaleInfo en = LocaleInfo::enUS();
    // Uses try and catch because errorOf yields the number alone, and here the description is
    // wanted.
    try {
        (void)parseDouble(u"x", en);
        // Reached only if the parser didn't throw. Without it the test would pass with no error
        // raised at all.
        FAIL() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.description(), u"Type mismatch");
    }
    // Out of range must stay distinct from malformed text: the input is a well-formed number, so
    // the description is the overflow one.
    try {
        (void)parseDouble(u"1e400", en);
        FAIL() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.description(), u"Overflow");
    }
}

// The minus sign is accepted but doesn't survive in the value. formatDouble treats -0.0 likewise
// and prints it as 0.
TEST(ParseDouble, NegativeZeroReadsAsZero) {
    const double zero = parseDouble(u"-0", LocaleInfo::enUS());
    EXPECT_EQ(zero, 0.0);
    // The sign bit has to be asked for, since -0.0 == 0.0 holds and the comparison above can't
    // tell the two apart.
    EXPECT_FALSE(std::signbit(zero));
}

}  // namespace
}  // namespace kelvarin::conv
