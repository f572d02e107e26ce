// The check of a property's default value against the property's type.
#pragma once

#include <cstdint>

#include "automation/LocaleInfo.h"
#include "automation/Text.h"

namespace kelvarin {

class clsProperty;

// Returns 0 when value suits oProp's propType, else the message code (24 to 32). Accepted
// numbers and dates are rewritten to their standard text forms under the user's locale; a
// rejected value is replaced as the type demands ("0", "false", "1/1/08" or empty text), except
// that text which is not a number at all stays as it was. Unexpected errors are reported as
// "Error in CheckValue" and give 0.
int16_t CheckValue(Text& value, const clsProperty& oProp);
// The same under the given locale instead of the user's.
int16_t CheckValue(Text& value, const clsProperty& oProp, const LocaleInfo& locale);

}  // namespace kelvarin
