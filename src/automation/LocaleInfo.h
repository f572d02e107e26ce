// Locale data that the automation conversions follow (separators, date order, names, patterns).
#pragma once

#include <array>
#include <string>

#include "automation/Text.h"

namespace kelvarin {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

struct LocaleInfo {
    std::string name;  // BCP 47 tag, e.g. "en-US"
    Text decimalSeparator;
    Text thousandsSeparator;
    Text currencySymbol;
    Text dateSeparator;
    Text timeSeparator;
    DateOrder dateOrder = DateOrder::MonthDayYear;
    Text shortDatePattern;  // Windows-style, four-digit year: "M/d/yyyy", "dd.MM.yyyy"
    Text longTimePattern;   // Windows-style: "h:mm:ss tt", "HH:mm:ss"
    Text amDesignator;
    Text pmDesignator;
    std::array<Text, 12> monthNames;
    std::array<Text, 12> abbreviatedMonthNames;
    std::array<Text, 7> dayNames;  // Sunday first; the date parser accepts and ignores them
    std::array<Text, 7> abbreviatedDayNames;

    // Built-in tables; en-US also stands for the "C" and "POSIX" locales.
    static LocaleInfo enUS();
    static LocaleInfo deDE();
};

}  // namespace kelvarin
