// The fixed user messages of the definition rules, by code, and the box that shows them.
#pragma once

#include <cstdint>

#include "automation/Text.h"

namespace kelvarin {

// Message codes; call sites pass codes, the texts live in one table.
namespace msg {
inline constexpr int32_t kInternalError = 0;
inline constexpr int32_t kNoLibraryDesc = 1;
inline constexpr int32_t kInvalidFuncName = 2;
inline constexpr int32_t kNoFuncDesc = 3;
inline constexpr int32_t kInvalidParamName = 4;
inline constexpr int32_t kInvalidPropName = 5;
inline constexpr int32_t kFuncNameTooLong = 6;
inline constexpr int32_t kFuncDescTooLong = 7;
inline constexpr int32_t kParamNameTooLong = 8;
inline constexpr int32_t kPropNameTooLong = 9;
inline constexpr int32_t kPropDescTooLong = 10;
inline constexpr int32_t kFuncNameNotUnique = 11;
inline constexpr int32_t kParamNameConflict = 12;
inline constexpr int32_t kPropNameConflict = 13;
inline constexpr int32_t kPropNameReserved = 14;
inline constexpr int32_t kRequiredProp = 15;
inline constexpr int32_t kNoInputParam = 16;
inline constexpr int32_t kAggregationInputs = 17;
inline constexpr int32_t kOneOutputParam = 18;
inline constexpr int32_t kVectorOutput = 19;
inline constexpr int32_t kInvalidSelection = 20;
inline constexpr int32_t kInvalidRepeatCount = 21;
inline constexpr int32_t kInvalidOrderSig = 22;
inline constexpr int32_t kNoDefaultValue = 23;
inline constexpr int32_t kIncompatibleValue = 24;
inline constexpr int32_t kByteRange = 25;
inline constexpr int32_t kShortRange = 26;
inline constexpr int32_t kLongRange = 27;
inline constexpr int32_t kFloatRange = 28;
inline constexpr int32_t kDoubleRange = 29;
inline constexpr int32_t kBoolValues = 30;
inline constexpr int32_t kBadValueChar = 31;
inline constexpr int32_t kDateFormats = 32;
inline constexpr int32_t kBadDescChar = 33;
}  // namespace msg

// The text of a code; empty text for a code outside 0 to 33.
Text ErrorMessageText(int32_t code);

// Shows the text of code with an OK button, no icon, titled "Error in " + title. No handler of
// its own: a failing box reaches the caller's handler.
void ShowErrorMessage(int32_t code, const Text& title);

}  // namespace kelvarin
