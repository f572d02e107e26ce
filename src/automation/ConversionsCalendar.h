// OLE date serials <-> civil dates: day 0 is 30 December 1899, proleptic Gregorian calendar.
#pragma once

#include <chrono>
#include <cstdint>

namespace kelvarin::conv::detail {

inline constexpr std::chrono::sys_days kOleEpoch{std::chrono::year{1899} / 12 / 30};
// 1 January 100 and 31 December 9999, the range an automation date covers.
inline constexpr int64_t kFirstDay = -657434;
inline constexpr int64_t kLastDay = 2958465;
inline constexpr int64_t kSecondsPerDay = 86400;

inline std::chrono::year_month_day civilFromSerial(int64_t day) {
    return std::chrono::year_month_day{kOleEpoch + std::chrono::days{day}};
}

// Callers pass a valid date (ok() of the year_month_day holds).
inline int64_t serialFromCivil(const std::chrono::year_month_day& date) {
    return (std::chrono::sys_days{date} - kOleEpoch).count();
}

}  // namespace kelvarin::conv::detail
