// Text -> date: the tokens are laid out as a time part (H:M[:S], or an hour with AM/PM) and a
// date part of two or three numbers, in either order; the date order comes from the locale,
// with fallbacks when the locale's order gives no valid date.
#include "automation/ConversionsDateParse.h"

#include <ctime>
#include <initializer_list>
#include <mutex>

#include "automation/AutomationError.h"
#include "automation/Conversions.h"
#include "automation/ConversionsCalendar.h"
#include "automation/ConversionsDateTokens.h"

namespace kelvarin::conv {
namespace detail {
namespace {

using std::chrono::year_month_day;

struct Span {
    std::size_t first = 0;
    std::size_t count = 0;
    bool contains(std::size_t i) const { return i >= first && i < first + count; }
};

// Two-digit years 00-49 are 2000-2049 and 50-99 are 1950-1999; larger years are literal.
int64_t fullYear(int64_t written) {
    if (written < 50)
        return 2000 + written;
    if (written < 100)
        return 1900 + written;
    return written;
}

std::optional<year_month_day> civil(int64_t year, int64_t month, int64_t day) {
    if (year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const year_month_day date{std::chrono::year{static_cast<int>(year)},
                              std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok())
        return std::nullopt;
    return date;
}

// Positions of year, month and day within the date part.
struct Order {
    std::size_t year, month, day;
};

std::optional<year_month_day> tryOrder(const DateField* f, Order o) {
    for (const std::size_t i : {o.year, o.day}) {
        if (f[i].monthName)
            return std::nullopt;  // a month name fixes the month's position
    }
    return civil(fullYear(f[o.year].value), f[o.month].value, f[o.day].value);
}

std::optional<year_month_day> tryMonthDay(const DateField* f, std::size_t month, std::size_t day,
                                          int currentYear) {
    if (f[day].monthName)
        return std::nullopt;
    return civil(currentYear, f[month].value, f[day].value);
}

Order localeOrder(DateOrder order) {
    switch (order) {
        case DateOrder::DayMonthYear:
            return {2, 1, 0};
        case DateOrder::YearMonthDay:
            return {0, 1, 2};
        case DateOrder::MonthDayYear:
            break;
    }
    return {2, 0, 1};
}

std::optional<year_month_day> resolveThree(const DateField* f, DateOrder order) {
    // The locale's order first, then year-month-day, then the other common orders.
    const Order candidates[] = {localeOrder(order), {0, 1, 2}, {2, 0, 1}, {2, 1, 0}};
    for (const Order& o : candidates) {
        if (auto date = tryOrder(f, o))
            return date;
    }
    return std::nullopt;
}

// Day and month in the current year; failing that month and year, on the first of the month.
std::optional<year_month_day> resolveTwo(const DateField* f, DateOrder order, int currentYear) {
    const bool dayFirst = order == DateOrder::DayMonthYear;
    if (auto date = tryMonthDay(f, dayFirst ? 1 : 0, dayFirst ? 0 : 1, currentYear))
        return date;
    if (auto date = tryMonthDay(f, dayFirst ? 0 : 1, dayFirst ? 1 : 0, currentYear))
        return date;
    for (const Order& o : {Order{1, 0, 0}, Order{0, 1, 1}}) {
        if (f[o.year].monthName)
            continue;
        if (auto date = civil(fullYear(f[o.year].value), f[o.month].value, 1))
            return date;
    }
    return std::nullopt;
}

// The run of fields chained by time separators, or the lone field that AM/PM follows.
std::optional<Span> findTime(const DateTokens& tokens) {
    std::optional<Span> time;
    for (std::size_t i = 0; i < tokens.count; ++i) {
        if (!tokens.fields[i].timeSeparator)
            continue;
        if (time)
            return std::nullopt;  // a second time part
        std::size_t last = i;
        while (last < tokens.count && tokens.fields[last].timeSeparator)
            ++last;
        if (last == tokens.count)
            return std::nullopt;
        time = Span{i, last - i + 1};
        i = last;
    }
    if (!time && tokens.half != DayHalf::None)
        time = Span{tokens.halfField, 1};
    if (!time)
        return Span{tokens.count, 0};
    if (time->count > 3)
        return std::nullopt;  // fractional seconds included
    if (tokens.half != DayHalf::None && !time->contains(tokens.halfField))
        return std::nullopt;
    return time;
}

std::optional<int64_t> timeSeconds(const DateTokens& tokens, Span time) {
    const DateField* f = &tokens.fields[time.first];
    for (std::size_t i = 0; i < time.count; ++i) {
        if (f[i].monthName || f[i].dateSeparator)
            return std::nullopt;
    }
    int64_t hour = time.count > 0 ? f[0].value : 0;
    const int64_t minute = time.count > 1 ? f[1].value : 0;
    const int64_t second = time.count > 2 ? f[2].value : 0;
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    if (tokens.half == DayHalf::Pm && hour < 12)
        hour += 12;
    if (tokens.half == DayHalf::Am && hour == 12)
        hour = 0;
    return (hour * 60 + minute) * 60 + second;
}

// The local year, as the user's calendar shows it. std::localtime shares one buffer across
// threads, so the call and the copy are serialised.
int currentYearNow() {
    static std::mutex localtimeLock;
    const std::time_t now = std::time(nullptr);
    const std::lock_guard<std::mutex> hold(localtimeLock);
    const std::tm* local = std::localtime(&now);  // NOLINT(concurrency-mt-unsafe): serialised
    if (local == nullptr) {
        const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
        return static_cast<int>(year_month_day{today}.year());
    }
    return local->tm_year + 1900;
}

std::optional<OleDate> assemble(const DateTokens& tokens, const LocaleInfo& locale,
                                int currentYear) {
    if (tokens.count == 0)
        return std::nullopt;
    const auto time = findTime(tokens);
    if (!time)
        return std::nullopt;
    // The date part is what remains; it must stand wholly before or after the time part.
    const bool timeFirst = time->count > 0 && time->first == 0;
    if (time->count > 0 && !timeFirst && time->first + time->count != tokens.count)
        return std::nullopt;
    const Span date{timeFirst ? time->count : 0, tokens.count - time->count};
    if (date.count == 1 || date.count > 3)
        return std::nullopt;
    const DateField* f = &tokens.fields[date.first];
    // Date separators stand between date numbers: "1/2/ 8:30" is rejected.
    if (date.count > 0 && f[date.count - 1].dateSeparator)
        return std::nullopt;

    const auto seconds = timeSeconds(tokens, *time);
    if (!seconds)
        return std::nullopt;
    int64_t day = 0;
    if (date.count > 0) {
        const auto civilDate =
            date.count == 3
                ? resolveThree(f, locale.dateOrder)
                : resolveTwo(f, locale.dateOrder,
                             currentYear != kYearOfToday ? currentYear : currentYearNow());
        if (!civilDate)
            return std::nullopt;
        day = serialFromCivil(*civilDate);
    }
    // Before day 0 the fraction still counts forward into the day.
    const double fraction = static_cast<double>(*seconds) / static_cast<double>(kSecondsPerDay);
    const double serial = static_cast<double>(day);
    return OleDate{day < 0 ? serial - fraction : serial + fraction};
}

}  // namespace

std::optional<OleDate> tryParseDateInYear(TextView text, const LocaleInfo& locale,
                                          int currentYear) {
    const auto tokens = tokenizeDate(text, locale);
    if (!tokens)
        return std::nullopt;
    return assemble(*tokens, locale, currentYear);
}

}  // namespace detail

std::optional<OleDate> tryParseDate(TextView text, const LocaleInfo& locale) {
    return detail::tryParseDateInYear(text, locale, detail::kYearOfToday);
}

OleDate parseDate(TextView text, const LocaleInfo& locale) {
    if (auto date = tryParseDate(text, locale))
        return *date;
    throw AutomationError::standard(err::kTypeMismatch);
}

}  // namespace kelvarin::conv
