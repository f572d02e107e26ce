// Default values in the one text form that every locale's reader turns into the same value.
#pragma once

#include "automation/LocaleInfo.h"
#include "automation/Text.h"
#include "automation/Variant.h"
#include "model/Enumerations.h"

namespace kelvarin::pds {

// A number as ASCII digits with an optional leading minus and an exponent ("15E-1" for 1.5,
// "-25", "1E300"): no decimal or thousands separator, which locales read differently (a
// full stop groups thousands in de-DE), so the number grammar of every locale reads it alike.
// Raises 6 for infinities and NaN.
Text neutralNumber(double value);

// A date as year-month-day with four-digit year and 24-hour time ("2001-01-25 08:30:00",
// "2001-01-25", "08:30:00"), the parts left out as the general date form leaves them out. Only
// the year-first order can place a four-digit year first, whatever order the locale prefers.
// Raises 5 outside the years 100 to 9999.
Text neutralDate(OleDate value);

// The default value of a property of type propType as a package holds it: value, in its checked
// form under locale, rewritten for numbers and dates; other types unchanged. Raises 13 when the
// value is not of its type under locale.
Text neutralDefault(enumPropType propType, const Text& value, const LocaleInfo& locale);

}  // namespace kelvarin::pds
