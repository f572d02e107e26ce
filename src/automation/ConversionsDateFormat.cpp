// Date -> text in the general date form, expanding the locale's Windows-style patterns.
#include <cmath>

#include "automation/AutomationError.h"
#include "automation/Conversions.h"
#include "automation/ConversionsCalendar.h"

namespace kelvarin::conv {
namespace {

// Turns a date serial into text in two stages. formatDate checks the range, splits the serial into
// a day and a second of that day, and fills a DateTime. appendPattern then cuts the locale's date
// and time patterns into runs of equal characters, and appendField writes the value for each run.
// All of them append to the same text, so the order of the calls is the order of the output.
struct DateTime {
    std::chrono::year_month_day date;
    unsigned weekday = 0;  // 0 = Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

void appendNumber(Text& out, long long value, bool twoDigits) {
    if (twoDigits && value < 10)
        out.push_back(u'0');
    out += decimalText(value);
}

// Expands one run of a pattern letter ("dd", "MMMM", "tt", ...).
void appendField(Text& out, char16_t letter, std::size_t count, const DateTime& t,
                 const LocaleInfo& locale) {
    const bool two = count >= 2;
    const unsigned month = static_cast<unsigned>(t.date.month());
    const int year = static_cast<int>(t.date.year());
    switch (letter) {
        case u'd':
            // Day 5 gives "5" for d and "05" for dd; ddd takes the short name, and longer runs the
            // full one.
            if (count <= 2)
                appendNumber(out, static_cast<unsigned>(t.date.day()), two);
            else
                out +=
                    count == 3 ? locale.abbreviatedDayNames[t.weekday] : locale.dayNames[t.weekday];
            return;
        case u'M':
            if (count <= 2)
                appendNumber(out, month, two);
            else
                out += count == 3 ? locale.abbreviatedMonthNames[month - 1]
                                  : locale.monthNames[month - 1];
            return;
        case u'y':
            // 2005 gives "5" for y and "05" for yy; from yyy on the year is written whole and
            // unpadded.
            if (count <= 2)
                appendNumber(out, year % 100, two);
            else
                appendNumber(out, year, false);
            return;
        case u'h':
            // Hours 0 and 12 both show as 12, and 15 shows as 3.
            appendNumber(out, t.hour % 12 == 0 ? 12 : t.hour % 12, two);
            return;
        case u'H':
            appendNumber(out, t.hour, two);
            return;
        case u'm':
            appendNumber(out, t.minute, two);
            return;
        case u's':
            appendNumber(out, t.second, two);
            return;
        case u't': {
            const Text& designator = t.hour < 12 ? locale.amDesignator : locale.pmDesignator;
            out += two ? designator : designator.substr(0, 1);
            return;
        }
        case u'g':
            return;  // era: never part of the patterns the locales carry
        default:
            // Separators such as "/", ":" and blanks also arrive here and are copied as often as
            // they occur.
            out.append(count, letter);
            return;
    }
}

// Pattern letters as in the Windows locale data; text in single quotes is literal ('' is a quote).
void appendPattern(Text& out, TextView pattern, const DateTime& t, const LocaleInfo& locale) {
    for (std::size_t i = 0; i < pattern.size();) {
        const char16_t c = pattern[i];
        if (c == u'\'') {
            // In "d 'de' MMMM" the quotes stand at 2 and 5, so two characters are copied and the
            // scan resumes at 6. Without a closing quote the rest of the pattern is literal.
            const std::size_t close = pattern.find(u'\'', i + 1);
            if (close == i + 1)
                out.push_back(u'\'');
            else
                out.append(pattern.substr(
                    i + 1, close == TextView::npos ? TextView::npos : close - i - 1));
            i = close == TextView::npos ? pattern.size() : close + 1;
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        appendField(out, c, run, t, locale);
        i += run;
    }
}

}  // namespace

Text formatDate(OleDate value, const LocaleInfo& locale) {
    const double serial = value.value;
    // Written as a negated "inside" test so that NaN, which fails every comparison, is refused as
    // well. The lower bound lies a day below kFirstDay because fractions of negative serials point
    // away from zero: -657434.75 is still 18:00 on 1 January 100.
    if (!(serial > static_cast<double>(detail::kFirstDay - 1) &&
          serial < static_cast<double>(detail::kLastDay + 1))) {
        throw AutomationError::standard(err::kInvalidCall);
    }
    // The fraction is the time of day on both sides of day 0.
    const double whole = std::trunc(serial);
    // For -1.25 this gives day -1 and 0.25, which is 06:00 on 29 December 1899.
    const double fraction = std::abs(serial - whole);
    int64_t day = static_cast<int64_t>(whole);
    int64_t seconds = static_cast<int64_t>(std::floor(fraction * detail::kSecondsPerDay + 0.5));
    // Rounding to the nearest second can reach midnight: a fraction of 0.999999 gives 86400
    // seconds, which becomes second 0 of the next day.
    if (seconds >= detail::kSecondsPerDay) {
        seconds -= detail::kSecondsPerDay;
        ++day;
    }
    // On the last day that carry would lead into the year 10000, so the result is held at 23:59:59
    // on 31 December 9999.
    if (day > detail::kLastDay)
        day = detail::kLastDay, seconds = detail::kSecondsPerDay - 1;

    DateTime t;
    t.date = detail::civilFromSerial(day);
    t.weekday = std::chrono::weekday{detail::kOleEpoch + std::chrono::days{day}}.c_encoding();
    t.hour = static_cast<int>(seconds / 3600);
    t.minute = static_cast<int>(seconds / 60 % 60);
    t.second = static_cast<int>(seconds % 60);

    Text out;
    // Serials between -1 and 1 have no day part and show the time alone; -0.5 and 0.5 both read as
    // noon.
    const bool showDate = whole != 0.0;
    // The tolerance keeps tiny floating-point residue from adding a time to a plain date. Serial 0
    // shows its time even so, as midnight.
    const bool showTime = !showDate || fraction >= 1e-12;
    if (showDate)
        appendPattern(out, locale.shortDatePattern, t, locale);
    if (showDate && showTime)
        out.push_back(u' ');
    if (showTime)
        appendPattern(out, locale.longTimePattern, t, locale);
    return out;
}

}  // namespace kelvarin::conv
