// Reads separators, names and patterns through ICU's symbol and format classes.
#include "adapters/icu/IcuLocaleInfo.h"

#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <memory>
#include <string>

#include "adapters/icu/IcuPattern.h"

namespace kelvarin::icudata {
namespace {

// Builds a LocaleInfo from the locale data ICU carries. localeInfoFromIcu is the way in: it brings
// the id to one form, checks that ICU knows the language, opens the symbol and format objects, and
// gives nullopt when one of these steps fails. The two ICU patterns are then taken out as text and
// rewritten through the functions of IcuPattern, while names and symbols are copied as they stand.
// The order inside readPatterns matters, since the time separator is compared with the date
// separator found before it.
Text toText(const icu::UnicodeString& s) {
    return Text(s.getBuffer(), static_cast<std::size_t>(s.length()));
}

// ICU builds a Locale even for ids it has no data for, and its formats then quietly fall back to
// other data, so the language is looked up in the list of available locales. Only the language is
// compared: an id with an unknown region still passes.
bool hasLanguageData(const icu::Locale& locale) {
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
        if (std::string_view(available[i].getLanguage()) == locale.getLanguage())
            return true;
    }
    return false;
}

std::optional<Text> patternOf(const icu::DateFormat* format) {
    // A null format also ends here, because dynamic_cast of null gives null.
    const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format);
    if (!simple)
        return std::nullopt;
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    return toText(pattern);
}

template <std::size_t N>
void copyNames(std::array<Text, N>& out, const icu::UnicodeString* names, int32_t count,
               int32_t first) {
    // Stops at N or at the end of ICU's array, whichever comes first; entries not reached keep
    // what they held. With first 1, count 8 and N 7, names[1] to names[7] land in out[0] to
    // out[6].
    for (std::size_t i = 0; i < N && first + static_cast<int32_t>(i) < count; ++i) {
        out[i] = toText(names[first + static_cast<int32_t>(i)]);
    }
}

// Moves a leading "tt" (with the blank after it) to the end: the parser attaches AM/PM to the
// number before it.
Text designatorLast(const Text& pattern) {
    if (pattern.rfind(u"tt", 0) != 0)
        return pattern;
    // For "tt h:mm:ss" rest stops at 3 and the result is "h:mm:ss tt".
    std::size_t rest = 2;
    while (rest < pattern.size() && pattern[rest] == u' ')
        ++rest;
    return pattern.substr(rest) + u" tt";
}

void readPatterns(LocaleInfo& info, const Text& icuShortDate, const Text& icuMediumTime) {
    // Order and separator are read from the trimmed pattern, the one that is stored. "y. MM. dd."
    // becomes "yyyy. MM. dd", which gives year-month-day and the separator ".".
    info.shortDatePattern = trimLiterals(windowsPattern(icuShortDate, true));
    info.dateOrder = dateOrderOf(info.shortDatePattern);
    info.dateSeparator = firstSeparator(info.shortDatePattern);
    if (info.dateSeparator.empty())
        info.dateSeparator = u"/";

    // windowsPattern has to run first: designatorLast looks for "tt", not for ICU's "a".
    info.longTimePattern = trimLiterals(designatorLast(windowsPattern(icuMediumTime, true)));
    info.timeSeparator = firstSeparator(info.longTimePattern);
    // With "dd.MM.yyyy" and "HH.mm.ss" both separators are ".", so the time becomes "HH:mm:ss".
    // The date separator is never empty at this point, so an empty time separator goes on to the
    // check below.
    if (info.timeSeparator == info.dateSeparator) {
        // A date separator inside the time would read as more date numbers.
        info.longTimePattern = replaceLiteral(info.longTimePattern, info.timeSeparator, u":");
        info.timeSeparator = u":";
    }
    if (info.timeSeparator.empty())
        info.timeSeparator = u":";
}

void readNames(LocaleInfo& info, const icu::DateFormatSymbols& dates) {
    using Symbols = icu::DateFormatSymbols;
    int32_t count = 0;
    const icu::UnicodeString* names = dates.getAmPmStrings(count);
    if (count >= 2) {
        info.amDesignator = toText(names[0]);
        info.pmDesignator = toText(names[1]);
    }
    names = dates.getMonths(count, Symbols::FORMAT, Symbols::WIDE);
    copyNames(info.monthNames, names, count, 0);
    names = dates.getMonths(count, Symbols::FORMAT, Symbols::ABBREVIATED);
    copyNames(info.abbreviatedMonthNames, names, count, 0);
    // ICU's weekday arrays start at index 1, Sunday.
    names = dates.getWeekdays(count, Symbols::FORMAT, Symbols::WIDE);
    copyNames(info.dayNames, names, count, 1);
    names = dates.getWeekdays(count, Symbols::FORMAT, Symbols::ABBREVIATED);
    copyNames(info.abbreviatedDayNames, names, count, 1);
}

}  // namespace

std::optional<LocaleInfo> localeInfoFromIcu(std::string_view localeId) {
    // The copy also supplies the terminating NUL that icu::Locale needs and a string_view does not
    // promise.
    std::string id(localeId);
    for (char& c : id) {
        if (c == '-')
            c = '_';
    }
    const icu::Locale locale(id.c_str());
    if (locale.isBogus() || !hasLanguageData(locale))
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // The calendar is set on a copy, so that locales with another default calendar, such as th_TH,
    // still give Gregorian patterns, while the tag made from the plain locale carries no calendar
    // keyword.
    icu::Locale gregorian = locale;
    gregorian.setKeywordValue("calendar", "gregorian", status);

    const icu::DecimalFormatSymbols numbers(locale, status);
    const icu::DateFormatSymbols dates(gregorian, status);
    const std::unique_ptr<icu::DateFormat> shortDate(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, gregorian));
    const std::unique_ptr<icu::DateFormat> mediumTime(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, gregorian));
    // ICU calls do nothing once status holds a failure, so one check covers the keyword and both
    // symbol objects. The format factories were given no status; their null result is caught by
    // patternOf.
    if (U_FAILURE(status))
        return std::nullopt;
    const auto datePattern = patternOf(shortDate.get());
    const auto timePattern = patternOf(mediumTime.get());
    if (!datePattern || !timePattern)
        return std::nullopt;

    LocaleInfo info;
    info.name = locale.toLanguageTag<std::string>(status);
    if (U_FAILURE(status))
        return std::nullopt;
    info.decimalSeparator =
        toText(numbers.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    info.thousandsSeparator =
        toText(numbers.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    info.currencySymbol = toText(numbers.getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol));
    readPatterns(info, *datePattern, *timePattern);
    readNames(info, dates);
    return info;
}

}  // namespace kelvarin::icudata
