// The user default locale's separators, date pattern and names from GetLocaleInfoEx.
#include "adapters/windows/WindowsLocale.h"

#include "adapters/windows/WideText.h"
#include "adapters/windows/WindowsApi.h"

namespace kelvarin::windows {
namespace {

// One locale field; empty text when the system has none.
Text field(const wchar_t* locale, LCTYPE type) {
    wchar_t buffer[256] = {};
    const int length = GetLocaleInfoEx(locale, type, buffer, 256);
    return length > 1 ? fromWide(buffer, static_cast<std::size_t>(length - 1)) : Text{};
}

// The order of day, month and year as the short date pattern writes them.
DateOrder orderOf(const Text& pattern) {
    const std::size_t day = pattern.find(u'd');
    const std::size_t month = pattern.find(u'M');
    const std::size_t year = pattern.find(u'y');
    if (year < month && year < day)
        return DateOrder::YearMonthDay;
    if (day < month)
        return DateOrder::DayMonthYear;
    return DateOrder::MonthDayYear;
}

// "yy" alone becomes "yyyy"; a year already written in four digits stays.
Text fourDigitYear(const Text& pattern) {
    const std::size_t start = pattern.find(u'y');
    if (start == Text::npos)
        return pattern;
    std::size_t end = start;
    while (end < pattern.size() && pattern[end] == u'y')
        ++end;
    if (end - start >= 4)
        return pattern;
    return pattern.substr(0, start) + u"yyyy" + pattern.substr(end);
}

}  // namespace

std::optional<LocaleInfo> localeInfoFor(const Text& localeName) {
    const wchar_t* locale = localeName.empty() ? LOCALE_NAME_USER_DEFAULT : wide(localeName);
    const Text name = field(locale, LOCALE_SNAME);
    if (name.empty())
        return std::nullopt;
    LocaleInfo info;
    info.name.assign(name.begin(), name.end());
    info.decimalSeparator = field(locale, LOCALE_SDECIMAL);
    info.thousandsSeparator = field(locale, LOCALE_STHOUSAND);
    info.currencySymbol = field(locale, LOCALE_SCURRENCY);
    info.dateSeparator = field(locale, LOCALE_SDATE);
    info.timeSeparator = field(locale, LOCALE_STIME);
    info.shortDatePattern = fourDigitYear(field(locale, LOCALE_SSHORTDATE));
    info.dateOrder = orderOf(info.shortDatePattern);
    info.longTimePattern = field(locale, LOCALE_STIMEFORMAT);
    info.amDesignator = field(locale, LOCALE_S1159);
    info.pmDesignator = field(locale, LOCALE_S2359);
    for (int m = 0; m < 12; ++m) {
        info.monthNames[m] = field(locale, LOCALE_SMONTHNAME1 + m);
        info.abbreviatedMonthNames[m] = field(locale, LOCALE_SABBREVMONTHNAME1 + m);
    }
    // The system counts days from Monday; the core from Sunday.
    for (int d = 0; d < 7; ++d) {
        const int fromMonday = (d + 6) % 7;
        info.dayNames[d] = field(locale, LOCALE_SDAYNAME1 + fromMonday);
        info.abbreviatedDayNames[d] = field(locale, LOCALE_SABBREVDAYNAME1 + fromMonday);
    }
    if (info.decimalSeparator.empty() || info.dateSeparator.empty() ||
        info.shortDatePattern.empty() || info.longTimePattern.empty())
        return std::nullopt;
    return info;
}

LocaleInfo WindowsLocale::userLocale() {
    if (auto info = localeInfoFor(Text{}))
        return *info;
    return LocaleInfo::enUS();
}

}  // namespace kelvarin::windows
