// Default values checked against every property type: codes and replacement values.
#include <gtest/gtest.h>

#include "model/CheckValue.h"
#include "model/ErrorMessages.h"
#include "model/clsProperty.h"
#include "tests/model/ModelTesting.h"

namespace kelvarin {
namespace {

using test::MessageShown;
using test::okBox;

// Runs tables of default values through CheckValue, each against a property of a given type, and
// compares both the code it returns and the text it leaves in its argument. That text is the
// second half of the answer: an accepted number comes back in standard form, and most refused
// values are replaced by one that fits the type. Number and date forms depend on the user's
// locale, so one test repeats some number cases with German settings. The last test covers an
// error inside the check itself.
class CheckValueTest : public test::ModelTest {};

// What CheckValue answers for a value it accepts.
constexpr int16_t kAccepted = 0;

struct Row {
    const char* name;
    enumPropType type;
    Text value;
    int16_t code;
    Text result;
    // Matters for one row only: the name rscriptfile lets a text value keep its backslashes.
    Text propName = u"p";
};

void runRows(const std::vector<Row>& rows, test::FakeServices& fakes) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        clsProperty prop;
        prop.propName(row.propName);
        prop.propType(row.type);
        // A copy, because CheckValue rewrites the variable it is given and the row has to stay as
        // written.
        Text value = row.value;
        EXPECT_EQ(CheckValue(value, prop), row.code);
        EXPECT_EQ(value, row.result);
        // The transcript is not cleared between rows, so a box shown by one row fails the
        // following rows as well.
        EXPECT_TRUE(fakes.transcript->entries().empty()) << "CheckValue shows no message";
    }
}

TEST_F(CheckValueTest, Numbers) {
    // Accepted values come back with at most 15 significant digits: 1234567890123.456 becomes
    // 1234567890123.46, and a whole number of 16 digits changes to exponent form. Types differ in
    // range, not in whether fractions are allowed, so 1.5 passes as a byte. A number out of range
    // is replaced by "0", but text that is no number is left as typed.
    runRows(
        {
            {"standard form", prByte, u"007", kAccepted, u"7"},
            {"trailing zeros", prDouble, u"1.50", kAccepted, u"1.5"},
            {"blanks and sign", prShort, u" -12 ", kAccepted, u"-12"},
            {"thousands separator", prLong, u"1,000", kAccepted, u"1000"},
            {"exponent", prDouble, u"1e300", kAccepted, u"1E+300"},
            {"already standard", prDouble, u"-12.75", kAccepted, u"-12.75"},
            {"zero", prLong, u"0", kAccepted, u"0"},
            {"negative zero", prDouble, u"-0", kAccepted, u"0"},
            {"fraction of zero", prDouble, u"-0.5", kAccepted, u"-0.5"},
            {"small fraction", prDouble, u"0.00001", kAccepted, u"0.00001"},
            {"tiny fraction", prDouble, u"0.0000000000000001", kAccepted, u"1E-16"},
            {"fifteen digits", prDouble, u"123456789012.345", kAccepted, u"123456789012.345"},
            {"sixteen digits", prDouble, u"1234567890123.456", kAccepted, u"1234567890123.46"},
            {"sixteen whole digits", prDouble, u"1234567890123456", kAccepted,
             u"1.23456789012346E+15"},
            {"no fraction digits", prDouble, u"2.", kAccepted, u"2"},
            {"no integrality test", prByte, u"1.5", kAccepted, u"1.5"},
            {"byte top", prByte, u"255", kAccepted, u"255"},
            {"byte above", prByte, u"256", msg::kByteRange, u"0"},
            {"byte below", prByte, u"-1", msg::kByteRange, u"0"},
            {"short bounds", prShort, u"-32768", kAccepted, u"-32768"},
            {"short above", prShort, u"32768", msg::kShortRange, u"0"},
            {"short below", prShort, u"-32769", msg::kShortRange, u"0"},
            {"long top", prLong, u"2147483647", kAccepted, u"2147483647"},
            {"long above", prLong, u"2147483648", msg::kLongRange, u"0"},
            {"long below", prLong, u"-2147483649", msg::kLongRange, u"0"},
            {"float top", prFloat, u"3.4e38", kAccepted, u"3.4E+38"},
            {"float above", prFloat, u"3.5e38", msg::kFloatRange, u"0"},
            {"float below", prFloat, u"-3.5e38", msg::kFloatRange, u"0"},
            {"not a number stays", prDouble, u"abc", msg::kIncompatibleValue, u"abc"},
            {"empty is not a number", prLong, u"", msg::kIncompatibleValue, u""},
        },
        fakes);
}

TEST_F(CheckValueTest, NumbersFollowTheUserLocale) {
    fakes.pinLocale(LocaleInfo::deDE());
    // Runs after the locale is pinned, so that the model's globals are set up under the German
    // settings.
    InitGlobals();
    // The point is the thousands separator in this locale and is dropped wherever it stands, so
    // "1.5" is read as 15, while "1,50" loses only its trailing zero.
    runRows(
        {
            {"decimal comma", prDouble, u"1,50", kAccepted, u"1,5"},
            {"already standard", prDouble, u"-1,25", kAccepted, u"-1,25"},
            {"point is not the separator", prDouble, u"1.5", kAccepted, u"15"},
            {"thousands point", prLong, u"1.000", kAccepted, u"1000"},
        },
        fakes);
}

TEST_F(CheckValueTest, TextsBooleansDatesAndOtherTypes) {
    // Refused texts become empty, refused booleans "false" and refused dates "1/1/08". Accepted
    // booleans keep their case, but dates are rewritten: a date without a time shows no time, and
    // a time alone shows no date. A type outside the enumeration is not checked, so even "a<b"
    // passes.
    runRows(
        {
            {"plain text", prBstr, u"abc", kAccepted, u"abc"},
            {"empty text", prBstr, u"", kAccepted, u""},
            {"less-than", prBstr, u"a<b", msg::kBadValueChar, u""},
            {"double quote", prBstr, u"a\"b", msg::kBadValueChar, u""},
            {"backslash", prBstr, u"a\\b", msg::kBadValueChar, u""},
            {"ampersand", prBstr, u"a&b", msg::kBadValueChar, u""},
            {"script path", prBstr, u"C:\\scripts\\f.R", kAccepted, u"C:\\scripts\\f.R",
             u"rscriptfile"},
            {"true as written", prBool, u"TRUE", kAccepted, u"TRUE"},
            {"false", prBool, u"false", kAccepted, u"false"},
            {"one is not accepted", prBool, u"1", msg::kBoolValues, u"false"},
            {"yes", prBool, u"yes", msg::kBoolValues, u"false"},
            {"date", prDate, u"1/25/2001", kAccepted, u"1/25/2001"},
            {"date and time", prDate, u"January 25, 2001 8:30:00", kAccepted,
             u"1/25/2001 8:30:00 AM"},
            {"time only", prDate, u"20:30:00", kAccepted, u"8:30:00 PM"},
            {"invalid date", prDate, u"not a date", msg::kDateFormats, u"1/1/08"},
            {"unknown type", static_cast<enumPropType>(9), u"a<b", kAccepted, u"a<b"},
        },
        fakes);
}

TEST_F(CheckValueTest, NumbersBeyondTheDoubleRangeAreOutOfRange) {
    // A value too large for a double still counts as a number, so it gets the range code of its
    // own type and "0", not the code for incompatible text.
    runRows(
        {
            {"double", prDouble, u"1e999", msg::kDoubleRange, u"0"},
            {"negative double", prDouble, u"-1e999", msg::kDoubleRange, u"0"},
            {"byte", prByte, u"1e999", msg::kByteRange, u"0"},
        },
        fakes);
}

TEST_F(CheckValueTest, UnexpectedErrorsAreReportedAndAccept) {
    // With the list empty, the comparison itself fails. Otherwise "maybe" would be refused with
    // kBoolValues and replaced, as "yes" is above.
    modelState().gBoolNames.clear();  // no boolean names to compare with
    clsProperty prop;
    prop.propType(prBool);
    Text value = u"maybe";
    // After reporting the error, CheckValue answers as for an accepted value and leaves the text
    // alone, so only the box tells the two cases apart.
    EXPECT_EQ(CheckValue(value, prop), kAccepted);
    EXPECT_EQ(value, u"maybe");
    EXPECT_EQ(
        shown(),
        (std::vector<MessageShown>{okBox(u"Error in CheckValue", u"0x9: Subscript out of range")}));
}

}  // namespace
}  // namespace kelvarin
