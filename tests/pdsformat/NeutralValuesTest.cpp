// Numbers and dates in the package's own forms read back as the same value in every locale.
#include <gtest/gtest.h>

#include "automation/Conversions.h"
#include "pdsformat/NeutralValues.h"

namespace kelvarin::test {
namespace {

using pds::neutralDate;
using pds::neutralNumber;

const LocaleInfo kLocales[] = {LocaleInfo::enUS(), LocaleInfo::deDE()};

TEST(NeutralNumber, ReadsAsTheSameDoubleInEveryLocale) {
    struct Row {
        double value;
        const char16_t* text;
    } rows[] = {
        {0.0, u"0"},
        {7.0, u"7"},
        {-32768.0, u"-32768"},
        {1.5, u"15E-1"},
        {-0.001, u"-1E-3"},
        {1234.5, u"12345E-1"},  // a full stop here would group thousands in de-DE
        {1e10, u"10000000000"},
        {123456789012345.0, u"123456789012345"},
        {1e15, u"1E15"},
        {3.4e38, u"34E37"},
        {1.79769313486231e308, u"179769313486231E294"},
        {4.94065645841247e-324, u"494065645841247E-338"},
        {0.1 + 0.2, u"3E-1"},  // the standard form's 15 digits, as the user sees it
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(toUtf8(row.text));
        const Text text = neutralNumber(row.value);
        EXPECT_EQ(text, row.text);
        for (const LocaleInfo& locale : kLocales) {
            EXPECT_EQ(conv::formatDouble(conv::parseDouble(text, locale), locale),
                      conv::formatDouble(row.value, locale))
                << locale.name;
        }
    }
}

TEST(NeutralDate, ReadsAsTheSameDateInEveryLocale) {
    struct Row {
        double serial;
        const char16_t* text;
    } rows[] = {
        {36916.0, u"2001-01-25"},
        {36916.0 + 8.5 / 24, u"2001-01-25 08:30:00"},
        {13.0 / 24, u"13:00:00"},  // a time alone
        {0.0, u"00:00:00"},
        {-657434.0, u"100-01-01"},
        {-1.25, u"1899-12-29 06:00:00"},
        {2958465.0 + 86399.0 / 86400, u"9999-12-31 23:59:59"},
        {3.0, u"1900-01-02"},  // day before month in de-DE, month before day in en-US
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(toUtf8(row.text));
        const Text text = neutralDate(OleDate{row.serial});
        EXPECT_EQ(text, row.text);
        for (const LocaleInfo& locale : kLocales) {
            EXPECT_EQ(conv::formatDate(conv::parseDate(text, locale), locale),
                      conv::formatDate(OleDate{row.serial}, locale))
                << locale.name;
        }
    }
}

}  // namespace
}  // namespace kelvarin::test
