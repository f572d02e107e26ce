// The date parser with the current year given, so that year-less dates are reproducible in tests.
#pragma once

#include <optional>

#include "automation/LocaleInfo.h"
#include "automation/Text.h"
#include "automation/Variant.h"

namespace kelvarin::conv::detail {

// tryParseDate, with day-and-month dates ("1/25", "25 Jan") falling in currentYear.
// kYearOfToday asks the clock, and only when a date without a year needs it (that is slow).
inline constexpr int kYearOfToday = 0;
std::optional<OleDate> tryParseDateInYear(TextView text, const LocaleInfo& locale, int currentYear);

}  // namespace kelvarin::conv::detail
