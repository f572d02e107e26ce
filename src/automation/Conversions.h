// Locale-aware automation conversions between text, numbers, dates and Variants.
//
// Every function takes the locale explicitly; the component reads the user's locale once when it
// is created and passes it on. Faults are AutomationErrors: 13 "Type mismatch" for text that is
// not a number or date, 6 "Overflow" for a value outside the target range.
#pragma once

#include <cstdint>
#include <optional>

#include "automation/LocaleInfo.h"
#include "automation/Text.h"
#include "automation/Variant.h"

namespace kelvarin::conv {

// Text -> double with the full automation number grammar. Raises 13 or 6.
double parseDouble(TextView text, const LocaleInfo& locale);
// The numeric test: true when parseDouble would accept the whole text (overflow included).
bool isNumeric(TextView text, const LocaleInfo& locale);

// Double -> 16/32-bit integer, rounding half to even. Raises 6 outside the range.
int16_t narrowToI2(double value);
int32_t narrowToI4(double value);
// Text -> integer, rounding on the exact decimal digits of the text; &H and &O text is a bit
// pattern of the target's width (&HFFFF is -1 as I2). Raises 13 or 6.
int16_t parseI2(TextView text, const LocaleInfo& locale);
int32_t parseI4(TextView text, const LocaleInfo& locale);

// Double -> text in the standard form: 15 significant digits, E+nn from 1e15 on. Raises 6 for
// infinities and NaN, which have no standard form.
Text formatDouble(double value, const LocaleInfo& locale);

// Text -> date with the automation date grammar; a date of day and month only falls in the
// current year. Raises 13.
OleDate parseDate(TextView text, const LocaleInfo& locale);
std::optional<OleDate> tryParseDate(TextView text, const LocaleInfo& locale);
// Date -> text in the general date form (short date + long time, either left out when zero).
// Raises 5 outside 1 January 100 .. 31 December 9999.
Text formatDate(OleDate value, const LocaleInfo& locale);

// Variant coercions used when reading the host dictionary and control values.
// Empty -> "" / 0; Bool -> "True"/"False" / -1, 0; numeric text accepted; Object raises 13.
Text toText(const Variant& value, const LocaleInfo& locale);
// The same; a text value is moved out rather than copied.
Text toText(Variant&& value, const LocaleInfo& locale);
int16_t toI2(const Variant& value, const LocaleInfo& locale);
int32_t toI4(const Variant& value, const LocaleInfo& locale);
double toR8(const Variant& value, const LocaleInfo& locale);

}  // namespace kelvarin::conv
