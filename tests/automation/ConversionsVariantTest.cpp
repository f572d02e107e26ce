// Variant coercions as the model reads the host dictionary and the controls.
#include <gtest/gtest.h>

#include <memory>

#include "automation/Conversions.h"
#include "tests/automation/ConversionsExpect.h"

namespace kelvarin::conv {
namespace {

using kelvarin::testing::errorOf;

// These are the two error numbers the coercions may raise: overflow when a value is a number but
// too big for the target, mismatch when it isn't a number or has no conversion. The tests keep
// them apart for each target type.
constexpr int32_t kOverflow = 6;
constexpr int32_t kMismatch = 13;

// Makes a Variant that holds an object. It is the one kind that no coercion here can convert, so
// each test expects a mismatch from it.
Variant object() {
    return Variant(std::make_shared<AutomationObject>());
}

TEST(VariantCoercion, ToText) {
    struct Row {
        const char* name;
        Variant value;
        const char16_t* enUS;
        const char16_t* deDE;
    };
    // Dates are serial day numbers: 36916 is 25 January 2001, and the fraction .3541666667 times
    // 24 is 8.5 hours, hence 8:30. A whole number such as 39448 prints the date without a time.
    // Boolean words are the same in both locales, and text passes through with its blanks and
    // zeros.
    const Row rows[] = {
        {"empty", Variant{}, u"", u""},
        {"true", Variant(true), u"True", u"True"},
        {"false", Variant(false), u"False", u"False"},
        {"I2", Variant(int16_t{-32768}), u"-32768", u"-32768"},
        {"I4", Variant(int32_t{2147483647}), u"2147483647", u"2147483647"},
        {"R8", Variant(1.5), u"1.5", u"1,5"},
        {"R8 large", Variant(1.2e15), u"1.2E+15", u"1,2E+15"},
        {"text unchanged", Variant(u" 007 "), u" 007 ", u" 007 "},
        {"date and time", Variant(OleDate{36916.3541666667}), u"1/25/2001 8:30:00 AM",
         u"25.01.2001 08:30:00"},
        {"date only", Variant(OleDate{39448}), u"1/1/2008", u"01.01.2008"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(toText(row.value, LocaleInfo::enUS()), row.enUS);
        EXPECT_EQ(toText(row.value, LocaleInfo::deDE()), row.deDE);
    }
    EXPECT_EQ(errorOf([] { (void)toText(object(), LocaleInfo::enUS()); }), kMismatch);
}

// Each row has an error of its own for either width, because one value can suit the wider type
// only: 32768 overflows toI2 but is a plain result of toI4.
TEST(VariantCoercion, ToIntegers) {
    struct Row {
        const char* name;
        Variant value;
        int32_t i2;
        int32_t i2Error;
        int32_t i4;
        int32_t i4Error;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. True is -1. An Empty variant
    // counts as 0, whereas an empty text is a mismatch.
    const Row rows[] = {
        {"empty", Variant{}, 0, 0, 0, 0},
        {"true", Variant(true), -1, 0, -1, 0},
        {"false", Variant(false), 0, 0, 0, 0},
        {"I2", Variant(int16_t{-5}), -5, 0, -5, 0},
        {"I4 in the I2 range", Variant(int32_t{32767}), 32767, 0, 32767, 0},
        {"I4 beyond I2", Variant(int32_t{32768}), 0, kOverflow, 32768, 0},
        {"I4 below I2", Variant(int32_t{-32769}), 0, kOverflow, -32769, 0},
        {"R8 half to even", Variant(2.5), 2, 0, 2, 0},
        {"R8 beyond", Variant(1e10), 0, kOverflow, 0, kOverflow},
        {"numeric text", Variant(u" 3 "), 3, 0, 3, 0},
        {"text tie", Variant(u"3.5"), 4, 0, 4, 0},
        {"text beyond I2", Variant(u"40000"), 0, kOverflow, 40000, 0},
        {"empty text", Variant(u""), 0, kMismatch, 0, kMismatch},
        {"word", Variant(u"two"), 0, kMismatch, 0, kMismatch},
        {"date as its number", Variant(OleDate{2.5}), 2, 0, 2, 0},
        {"object", object(), 0, kMismatch, 0, kMismatch},
    };
    const LocaleInfo en = LocaleInfo::enUS();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        int16_t i2 = 0;
        int32_t i4 = 0;
        EXPECT_EQ(errorOf([&] { i2 = toI2(row.value, en); }), row.i2Error);
        EXPECT_EQ(errorOf([&] { i4 = toI4(row.value, en); }), row.i4Error);
        // In a row with an error the expected value is a mere filler, so it is compared only on
        // success.
        if (row.i2Error == 0) {
            EXPECT_EQ(i2, row.i2);
        }
        if (row.i4Error == 0) {
            EXPECT_EQ(i4, row.i4);
        }
    }
}

TEST(VariantCoercion, ToDouble) {
    // German is chosen so that the text "1,5" proves that the locale reaches the number parser;
    // under en-US the comma would be grouping and give 15.
    const LocaleInfo de = LocaleInfo::deDE();
    EXPECT_EQ(toR8(Variant{}, de), 0.0);
    EXPECT_EQ(toR8(Variant(true), de), -1.0);
    EXPECT_EQ(toR8(Variant(int16_t{7}), de), 7.0);
    EXPECT_EQ(toR8(Variant(int32_t{-7}), de), -7.0);
    EXPECT_EQ(toR8(Variant(0.25), de), 0.25);
    EXPECT_EQ(toR8(Variant(u"1,5"), de), 1.5);
    // A date converts to its serial number, time fraction included.
    EXPECT_EQ(toR8(Variant(OleDate{36916.5}), de), 36916.5);
    // Both parser errors must come through the coercion unchanged: a number out of range is not
    // reported as a mismatch.
    EXPECT_EQ(errorOf([&] { (void)toR8(Variant(u"1e400"), de); }), kOverflow);
    EXPECT_EQ(errorOf([&] { (void)toR8(Variant(u"x"), de); }), kMismatch);
    EXPECT_EQ(errorOf([&] { (void)toR8(object(), de); }), kMismatch);
}

}  // namespace
}  // namespace kelvarin::conv
