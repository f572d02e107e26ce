// OLE date arithmetic on the proleptic Gregorian calendar of std::chrono.
#include "frontends/cli/json/IsoDate.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace kelvarin::cli {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr long long kSecondsPerDay = 86400;
// Day 0 of the OLE count, so 1900-01-01 is day 2 and 1899-12-29 is day -1.
constexpr sys_days kOleEpoch = sys_days{std::chrono::year{1899} / 12 / 30};

// Reads exactly `width` decimal digits at `pos`.
std::optional<int> digits(std::string_view text, std::size_t pos, std::size_t width) {
    int value = 0;
    // There is no bounds check here: the caller must have made sure that the text reaches pos +
    // width.
    for (std::size_t i = pos; i < pos + width; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<std::string> formatIsoDate(OleDate date) {
    const double value = date.value;
    // The limits are a day wider than the range because the fraction points away from zero:
    // -657434.75 is still the first day, at 18:00. They also keep the casts below within long
    // long.
    if (!std::isfinite(value) || value <= kMinOleDate - 1.0 || value >= kMaxOleDateDay + 1.0) {
        return std::nullopt;
    }
    // Truncation, not floor, keeps the day of a negative value: -2.75 splits into day -2 and 0.75,
    // which is 64800 seconds or 18:00.
    const double whole = std::trunc(value);
    long long seconds = std::llround(std::fabs(value - whole) * kSecondsPerDay);
    long long day = static_cast<long long>(whole);
    // For example 1.999999 has 86399.91 seconds, which rounds to 86400 and becomes day 2 at
    // 00:00:00.
    if (seconds >= kSecondsPerDay) {  // rounded up to the next midnight
        seconds -= kSecondsPerDay;
        ++day;
    }
    // Checked again because the rounding may have moved the last day past the end of the range.
    if (day < static_cast<long long>(kMinOleDate) || day > static_cast<long long>(kMaxOleDateDay)) {
        return std::nullopt;
    }
    const year_month_day ymd{kOleEpoch + days{day}};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02lld:%02lld:%02lld",
                  static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return std::string(buffer);
}

std::optional<OleDate> parseIsoDate(std::string_view text) {
    // The length is tested first, which makes the indexing here and in digits() stay inside the
    // text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const auto y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
    const auto h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
    if (!y || !mo || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59)
        return std::nullopt;
    const year_month_day ymd{std::chrono::year{*y}, std::chrono::month{static_cast<unsigned>(*mo)},
                             std::chrono::day{static_cast<unsigned>(*d)}};
    // Refuses days the calendar lacks, such as 1900-02-29 or month 13.
    if (!ymd.ok())
        return std::nullopt;
    const double day = static_cast<double>((sys_days{ymd} - kOleEpoch).count());
    if (day < kMinOleDate || day > kMaxOleDateDay)
        return std::nullopt;
    const double time = static_cast<double>((*h * 60 + *mi) * 60 + *s) / kSecondsPerDay;
    // For 1899-12-28T18:00:00 the day is -2 and the time 0.75, giving -2.75; adding would give
    // -1.25, a different day.
    return OleDate{day < 0 ? day - time : day + time};
}

}  // namespace kelvarin::cli
