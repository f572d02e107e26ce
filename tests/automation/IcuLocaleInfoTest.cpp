// Locale data built from ICU: the fields, the pattern rewriting, and the round trip of every
// form the formatters write through the parsers.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "adapters/icu/IcuLocaleInfo.h"
#include "adapters/icu/IcuPattern.h"
#include "adapters/posix/ProcessLocale.h"
#include "automation/Conversions.h"

namespace kelvarin::icudata {
namespace {

using posix::localeInfoForPosixName;
using posix::ProcessLocale;

// Builds a locale from ICU data and checks it field by field. The other tests cover the pattern
// helpers, the formatters and parsers run on such locales, and the choice of a locale from
// environment variables, which falls back on ICU for names without a built-in table.
TEST(IcuLocaleInfo, FrFrFields) {
    const auto fr = localeInfoFromIcu("fr-FR");
    // Has to be an ASSERT: the optional is dereferenced from here on.
    ASSERT_TRUE(fr.has_value());
    EXPECT_EQ(fr->name, "fr-FR");
    EXPECT_EQ(fr->decimalSeparator, u",");
    ASSERT_EQ(fr->thousandsSeparator.size(), 1u);
    // Which of the two no-break spaces separates French thousands depends on the installed ICU
    // data, so either is accepted.
    EXPECT_TRUE(fr->thousandsSeparator == u"\u202F" || fr->thousandsSeparator == u"\u00A0");
    EXPECT_EQ(fr->currencySymbol, u"\u20AC");
    EXPECT_EQ(fr->dateSeparator, u"/");
    EXPECT_EQ(fr->timeSeparator, u":");
    EXPECT_EQ(fr->dateOrder, DateOrder::DayMonthYear);
    EXPECT_EQ(fr->shortDatePattern, u"dd/MM/yyyy");
    EXPECT_EQ(fr->longTimePattern, u"HH:mm:ss");
    // Month tables start at January and day tables at Sunday, both with index 0, so index 7 is
    // August and abbreviated day 6 is Saturday.
    EXPECT_EQ(fr->monthNames[0], u"janvier");
    EXPECT_EQ(fr->monthNames[7], u"ao\u00FBt");
    EXPECT_EQ(fr->abbreviatedMonthNames[1], u"f\u00E9vr.");
    EXPECT_EQ(fr->dayNames[0], u"dimanche");
    EXPECT_EQ(fr->abbreviatedDayNames[6], u"sam.");
}

// The year must come out with four digits whatever the length in ICU's own short pattern. The
// names have an underscore here and a hyphen in the test above; both are understood.
TEST(IcuLocaleInfo, FourDigitYearsAndOrders) {
    struct Row {
        const char* id;
        const char16_t* shortDate;
        DateOrder order;
    };
    const Row rows[] = {
        {"en_US", u"M/d/yyyy", DateOrder::MonthDayYear},
        {"en_GB", u"dd/MM/yyyy", DateOrder::DayMonthYear},
        {"de_DE", u"dd.MM.yyyy", DateOrder::DayMonthYear},
        {"ja_JP", u"yyyy/MM/dd", DateOrder::YearMonthDay},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const auto locale = localeInfoFromIcu(row.id);
        ASSERT_TRUE(locale.has_value());
        EXPECT_EQ(locale->shortDatePattern, row.shortDate);
        EXPECT_EQ(locale->dateOrder, row.order);
    }
}

// The result is empty for an unknown language, not some generic locale, so the caller can choose
// the fallback itself.
TEST(IcuLocaleInfo, UnknownLanguageHasNoData) {
    EXPECT_FALSE(localeInfoFromIcu("xx_YY").has_value());
    EXPECT_FALSE(localeInfoFromIcu("").has_value());
}

TEST(IcuPattern, RewritesIcuPatternsInWindowsStyle) {
    struct Row {
        const char* name;
        const char16_t* icu;
        const char16_t* windows;
    };
    // Blanks next to a quoted literal move inside the quotes: d 'de' MMMM becomes d' de 'MMMM. A
    // dropped field leaves its blanks behind, so the era row starts with one. K and k fold into
    // the 12-hour h and the 24-hour H, and the narrow no-break space becomes a plain one.
    const Row rows[] = {
        {"year widened", u"dd/MM/y", u"dd/MM/yyyy"},
        {"two-digit year widened", u"M/d/yy", u"M/d/yyyy"},
        {"designator", u"h:mm:ss a", u"h:mm:ss tt"},
        {"narrow no-break space", u"h:mm:ss\u202Fa", u"h:mm:ss tt"},
        {"bidi marks dropped", u"d\u200F/M\u200F/y", u"d/M/yyyy"},
        {"quoted literal kept quoted", u"d 'de' MMMM 'de' y", u"d' de 'MMMM' de 'yyyy"},
        {"apostrophe", u"h 'o''clock'", u"h' o''clock'"},
        {"weekdays", u"EEE d, EEEE", u"ddd d, dddd"},
        {"standalone month", u"LLL y", u"MMM yyyy"},
        {"hour variants", u"K:mm k:mm", u"h:mm H:mm"},
        {"era and zone dropped", u"G y HH:mm z", u" yyyy HH:mm "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(windowsPattern(row.icu, true), row.windows);
    }
    // The flag controls the widening of the year: with false, yy stays as it is.
    EXPECT_EQ(windowsPattern(u"M/d/yy", false), u"M/d/yy");
}

TEST(IcuPattern, ShapeOfWindowsPatterns) {
    EXPECT_EQ(dateOrderOf(u"dddd d MMMM yyyy"), DateOrder::DayMonthYear);
    EXPECT_EQ(dateOrderOf(u"yyyy. MM. dd"), DateOrder::YearMonthDay);
    EXPECT_EQ(dateOrderOf(u"M/d/yyyy"), DateOrder::MonthDayYear);
    // The separator is the first literal character alone, without the blank after it. In the next
    // line it comes from a quoted literal and is returned without the quotes.
    EXPECT_EQ(firstSeparator(u"yyyy. MM. dd"), u".");
    EXPECT_EQ(firstSeparator(u"H'h'mm"), u"h");
    EXPECT_EQ(firstSeparator(u"HHmm"), u"");
    // Only literals at the ends are cut; those between fields stay.
    EXPECT_EQ(trimLiterals(u"yyyy. MM. dd."), u"yyyy. MM. dd");
    EXPECT_EQ(trimLiterals(u"'le' d/M"), u"d/M");
    EXPECT_EQ(replaceLiteral(u"H.mm.ss", u".", u":"), u"H:mm:ss");
}

TEST(IcuLocaleInfo, EveryLocaleReadsBackWhatItWrites) {
    // Locales whose data differ in separators, order, designators and their position.
    const char* ids[] = {"fr_FR", "en_GB", "es_ES", "it_IT", "nl_NL", "pt_BR", "sv_SE", "pl_PL",
                         "ru_RU", "cs_CZ", "hu_HU", "fi_FI", "da_DK", "tr_TR", "ja_JP", "ko_KR",
                         "zh_CN", "ar_SA", "el_GR", "bg_BG", "pt_PT", "uk_UA", "he_IL", "th_TH"};
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        const auto locale = localeInfoFromIcu(id);
        ASSERT_TRUE(locale.has_value());
        // The first two serials are 8:30 and 20:30 of one day, which only a working designator or
        // a 24-hour clock keeps apart. The others are a date without a time and a bare noon.
        for (const double serial : {36916.3541666667, 36916.854166666667, 39448.0, 0.5}) {
            const Text text = conv::formatDate(OleDate{serial}, *locale);
            SCOPED_TRACE(toUtf8(text));
            const auto back = conv::tryParseDate(text, *locale);
            ASSERT_TRUE(back.has_value());
            // The written text has whole seconds, so the value may be off by up to half a second,
            // expressed in days.
            EXPECT_NEAR(back->value, serial, 0.5 / 86400);
        }
        for (const double value : {1234.5, -0.001, 1.2e15}) {
            const Text text = conv::formatDouble(value, *locale);
            SCOPED_TRACE(toUtf8(text));
            // Exact equality is possible because these values have far fewer than 15 significant
            // digits and lose nothing in the text.
            EXPECT_EQ(conv::parseDouble(text, *locale), value);
        }
    }
}

TEST(ProcessLocale, NamesResolveToBuiltInsOrIcu) {
    struct Row {
        const char* name;
        const char* expected;
    };
    // The encoding after the dot and the modifier after the at sign don't affect the choice. An
    // empty name, C, POSIX and a language that ICU doesn't know all end at en-US.
    const Row rows[] = {
        {"", "en-US"},           {"C", "en-US"},           {"POSIX", "en-US"},
        {"C.UTF-8", "en-US"},    {"en_US.UTF-8", "en-US"}, {"de_DE", "de-DE"},
        {"de_DE@euro", "de-DE"}, {"fr_FR.UTF-8", "fr-FR"}, {"xx_YY.UTF-8", "en-US"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(localeInfoForPosixName(row.name, localeInfoFromIcu).name, row.expected);
    }
    // The built-in de-DE table, not ICU's (which has AM/PM designators).
    EXPECT_EQ(localeInfoForPosixName("de_DE.UTF-8", localeInfoFromIcu).amDesignator, u"");
}

// Replaces the process environment with a map, so the tests neither depend on the machine's
// variables nor change them.
class FakeEnvironment {
  public:
    explicit FakeEnvironment(std::map<std::string, std::string> values)
        : m_values(std::move(values)) {}
    // The lookup function captures a copy of the map, so the returned provider doesn't depend on
    // this object staying alive.
    ProcessLocale provider() const {
        return ProcessLocale(localeInfoFromIcu,
                             [values = m_values](const char* name) -> std::optional<std::string> {
                                 const auto it = values.find(name);
                                 // An absent variable gives no value, which is different from one
                                 // that is present but empty; the row with the empty LC_ALL needs
                                 // that difference.
                                 if (it == values.end())
                                     return std::nullopt;
                                 return it->second;
                             });
    }

  private:
    std::map<std::string, std::string> m_values;
};

TEST(ProcessLocale, VariablesInOrder) {
    struct Row {
        const char* name;
        std::map<std::string, std::string> env;
        const char16_t* decimal;
        const char16_t* shortDate;
    };
    // LC_ALL decides first, then LC_NUMERIC for numbers and LC_TIME for dates, then LANG, and
    // en-US remains if nothing is set. The decimal sign and the short date pattern show which
    // variable won for either half: a comma with M/d/yyyy means German numbers and US dates.
    const Row rows[] = {
        {"nothing set", {}, u".", u"M/d/yyyy"},
        {"LANG", {{"LANG", "de_DE.UTF-8"}}, u",", u"dd.MM.yyyy"},
        {"LC_ALL wins",
         {{"LC_ALL", "de_DE"}, {"LC_NUMERIC", "en_US"}, {"LC_TIME", "en_US"}},
         u",",
         u"dd.MM.yyyy"},
        {"empty LC_ALL is unset", {{"LC_ALL", ""}, {"LANG", "de_DE"}}, u",", u"dd.MM.yyyy"},
        {"numbers and dates apart",
         {{"LC_NUMERIC", "de_DE"}, {"LC_TIME", "en_US"}, {"LANG", "C"}},
         u",",
         u"M/d/yyyy"},
        {"dates from LANG", {{"LC_NUMERIC", "en_US"}, {"LANG", "de_DE"}}, u".", u"dd.MM.yyyy"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The environment and the provider are temporaries that end with this statement; the
        // locale is an object of its own and remains usable below.
        const LocaleInfo locale = FakeEnvironment(row.env).provider().userLocale();
        EXPECT_EQ(locale.decimalSeparator, row.decimal);
        EXPECT_EQ(locale.shortDatePattern, row.shortDate);
    }
}

}  // namespace
}  // namespace kelvarin::icudata
