// Dates in the JSON contract: "YYYY-MM-DDTHH:MM:SS" to and from OLE dates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "automation/Variant.h"

namespace kelvarin::cli {

// The OLE range: 0100-01-01T00:00:00 to 9999-12-31T23:59:59.
inline constexpr double kMinOleDate = -657434.0;
inline constexpr double kMaxOleDateDay = 2958465.0;

// The whole part counts days from 1899-12-30 and the fraction's magnitude is the time of day,
// also for negative values (-1.25 is 1899-12-29T06:00:00). Rounds to the nearest second; a time
// that rounds to midnight moves to the next day. nullopt when the value is not finite or lies
// outside the OLE range.
std::optional<std::string> formatIsoDate(OleDate date);

// Accepts exactly "YYYY-MM-DDTHH:MM:SS" naming a real calendar day of the OLE range and a time
// of 00:00:00 to 23:59:59; nullopt for anything else. A date before 1899-12-30 gets a negative
// value with the time subtracted, so formatIsoDate gives the same text back. The values strictly
// between -1 and 0 have no text of their own: they read back as the same time on 1899-12-30.
std::optional<OleDate> parseIsoDate(std::string_view text);

}  // namespace kelvarin::cli
