// The two built-in locales, with the Windows defaults the conversions are measured against.
#include "automation/LocaleInfo.h"

namespace kelvarin {

// Builds the two locale tables field by field and returns each by value, so a caller may change
// its copy without affecting later calls. Within a table the fields must agree: the date order and
// separator with the short date pattern, and the AM/PM designators with the long time pattern.
// Month arrays start at January, so month m is at index m - 1.
LocaleInfo LocaleInfo::enUS() {
    LocaleInfo l;
    l.name = "en-US";
    l.decimalSeparator = u".";
    l.thousandsSeparator = u",";
    l.currencySymbol = u"$";
    l.dateSeparator = u"/";
    l.timeSeparator = u":";
    l.dateOrder = DateOrder::MonthDayYear;
    l.shortDatePattern = u"M/d/yyyy";
    l.longTimePattern = u"h:mm:ss tt";
    l.amDesignator = u"AM";
    l.pmDesignator = u"PM";
    l.monthNames = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                    u"July",    u"August",   u"September", u"October", u"November", u"December"};
    l.abbreviatedMonthNames = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                               u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
    l.dayNames = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                  u"Thursday", u"Friday", u"Saturday"};
    l.abbreviatedDayNames = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};
    return l;
}

// Comma and point swap roles against en-US, so 1,234.5 there is 1.234,5 here. The doubled letters
// in the date pattern pad with zeros: 5 March 2024 is 05.03.2024.
LocaleInfo LocaleInfo::deDE() {
    LocaleInfo l;
    l.name = "de-DE";
    l.decimalSeparator = u",";
    l.thousandsSeparator = u".";
    l.currencySymbol = u"\u20AC";
    l.dateSeparator = u".";
    l.timeSeparator = u":";
    l.dateOrder = DateOrder::DayMonthYear;
    l.shortDatePattern = u"dd.MM.yyyy";
    l.longTimePattern = u"HH:mm:ss";
    // The 24-hour pattern has no tt part, so there is no designator to show.
    l.amDesignator = u"";
    l.pmDesignator = u"";
    l.monthNames = {u"Januar", u"Februar", u"M\u00E4rz", u"April",   u"Mai",      u"Juni",
                    u"Juli",   u"August",  u"September", u"Oktober", u"November", u"Dezember"};
    l.abbreviatedMonthNames = {u"Jan", u"Feb", u"M\u00E4r", u"Apr", u"Mai", u"Jun",
                               u"Jul", u"Aug", u"Sep",      u"Okt", u"Nov", u"Dez"};
    l.dayNames = {u"Sonntag",    u"Montag",  u"Dienstag", u"Mittwoch",
                  u"Donnerstag", u"Freitag", u"Samstag"};
    l.abbreviatedDayNames = {u"So", u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa"};
    return l;
}

}  // namespace kelvarin
