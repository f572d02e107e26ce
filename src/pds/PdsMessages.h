// The package reader's fixed texts, by code: why a function is skipped, why a document is
// refused, the results box and the parse-error report.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "automation/Text.h"

namespace kelvarin::pds {

enum class Message : int32_t {
    kUnsupportedAType,       // function
    kRepeatedAboveInputs,    // function, repeated, declared inputs
    kRepeatedInAggregation,  // function, repeated
    kParamNameConflict,      // function, parameter
    kParamTypesOutOfOrder,   // function
    kOutputIndexNotOne,      // function, parameter
    kUnsupportedParamType,   // function, parameter
    kDataTypesOutOfOrder,    // function
    kDataTypeIndexNotOne,    // function
    kUnsupportedDataType,    // function, parameter
    kPropNameConflict,       // function, property
    kUnsupportedPropType,    // function, type, property
    kBadDefaultValue,        // value, property, function, the validation message
    kFunctionExists,         // function
    kFunctionRepeated,       // function
    kMultipleFuncDefs,       // function
    kMultipleElements,       // function, element
    kParamCounts,            // function, declared in, declared out, actual in, actual out
    kAttributeMissing,       // function, attribute
    kAttributeNotNumeric,    // function, attribute, value
    kAttributeNotBoolean,    // function, attribute, value
    kXmlParseError,          // the parse-error report
    kNotAPackage,
    kParseErrorReport,  // code, reason, line, line position, file position, source, URL
    kNoParseError,
    kLoadResults,  // loaded, skipped
    kLoadResultsTitle,
    kFileNotFound,  // path
    kCount          // not a code: the size of the table
};

// The text of code with %1, %2, ... replaced by args in order (an argument's own text is not
// searched again); a placeholder without an argument becomes empty text.
Text messageText(Message code, std::initializer_list<TextView> args = {});

}  // namespace kelvarin::pds
