// ICU (CLDR) date and time patterns rewritten as the Windows-style patterns LocaleInfo carries.
#pragma once

#include "automation/LocaleInfo.h"
#include "automation/Text.h"

namespace kelvarin::icudata {

// Field letters become their Windows equivalents (y.. -> yyyy or yy, a -> tt, E -> ddd/dddd,
// K/k -> h/H); eras, fractions and zones are dropped; literal text is kept, quoted where it
// holds letters; bidi marks are dropped and no-break spaces become plain spaces.
Text windowsPattern(TextView icuPattern, bool fourDigitYear);

// The order of the year, month and day fields of a Windows-style pattern; month-day-year when
// the pattern lacks one of them.
DateOrder dateOrderOf(TextView windowsPattern);

// The literal text between the first two fields, without blanks; empty when there is none.
Text firstSeparator(TextView windowsPattern);

// The pattern with every literal that is exactly `from` replaced by `to`.
Text replaceLiteral(TextView windowsPattern, TextView from, TextView to);

// The pattern without literal text before its first field or after its last.
Text trimLiterals(TextView windowsPattern);

}  // namespace kelvarin::icudata
