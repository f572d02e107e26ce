// The fixed user messages of the definition rules, by code, and the box that shows them.
#pragma once

#include <cstdint>

#include "automation/Text.h"

namespace kelvarin {

// Message codes, numbered as published (CheckValue answers them); call sites pass codes, the
// texts live in one table indexed by them.
namespace msg {
enum Code : int32_t {
    kInternalError = 0,
    kNoLibraryDesc = 1,
    kInvalidFuncName = 2,
    kNoFuncDesc = 3,
    kInvalidParamName = 4,
    kInvalidPropName = 5,
    kFuncNameTooLong = 6,
    kFuncDescTooLong = 7,
    kParamNameTooLong = 8,
    kPropNameTooLong = 9,
    kPropDescTooLong = 10,
    kFuncNameNotUnique = 11,
    kParamNameConflict = 12,
    kPropNameConflict = 13,
    kPropNameReserved = 14,
    kRequiredProp = 15,
    kNoInputParam = 16,
    kAggregationInputs = 17,
    kOneOutputParam = 18,
    kVectorOutput = 19,
    kInvalidSelection = 20,
    kInvalidRepeatCount = 21,
    kInvalidOrderSig = 22,
    kNoDefaultValue = 23,
    kIncompatibleValue = 24,
    kByteRange = 25,
    kShortRange = 26,
    kLongRange = 27,
    kFloatRange = 28,
    kDoubleRange = 29,
    kBoolValues = 30,
    kBadValueChar = 31,
    kDateFormats = 32,
    kBadDescChar = 33,
    kCodeCount  // not a code: the size of the table
};
}  // namespace msg

// The text of a code; empty text for a value that is no code.
Text ErrorMessageText(msg::Code code);

// Shows the text of code with an OK button, no icon, titled "Error in " + title. No handler of
// its own: a failing box reaches the caller's handler.
void ShowErrorMessage(msg::Code code, const Text& title);

}  // namespace kelvarin
