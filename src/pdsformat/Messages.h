// The package format's fixed texts, by code: the reader's (why a function is skipped, why a
// document is refused, the results box, the parse-error report), the writer's refusals, and the
// notes for package authors.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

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
    // The writer's refusals of what a package cannot carry.
    kModeNotHeld,           // function, mode
    kOrderOptionNotHeld,    // function, order option
    kParamTypeNotHeld,      // function, parameter, type
    kIoTypeNotHeld,         // function, parameter, input/output type
    kDataTypeNotHeld,       // function, parameter, data type
    kPropTypeNotHeld,       // function, property, type
    kUnwritableCharacter,   // function, what, code point ("U+0001")
    kTrailingBlankDropped,  // function, what
    // The whats of the two above.
    kWhatName,
    kWhatDescription,
    kWhatParamName,        // parameter's position
    kWhatPropName,         // property's position
    kWhatPropDefault,      // property
    kWhatPropDescription,  // property
    kCount                 // not a code: the size of the table
};

// The notes that `check` prints for package authors beside the reader's messages.
enum class Note : int32_t {
    kRootCaseSlip,           // the element meant
    kAttributeCaseSlip,      // meant, attribute, element
    kElementCaseSlip,        // meant, element
    kIgnoredAttribute,       // attribute, element
    kIgnoredElement,         // element, parent
    kObjectNotFunction,      // the TYPE as written (kObjectType or kObjectNoType), the hint
    kObjectType,             // value
    kObjectNoType,           //
    kTypeValueCaseSlip,      // the hint of kObjectNotFunction
    kTypeValueLeadingBlank,  // the hint of kObjectNotFunction
    kFunctionNameAgain,      // name, line of the earlier function
    kFunctionNameAgainMany,  // name, lines of the earlier functions
    kBooleanDefault,         // value
    kInputIndex,             // element, expected, found, siblings
    kOutputIndex,            // element, expected, found
    kParamSiblings,
    kDataTypeSiblings,
    kInputCount,  // declared, the actual count (kOneElementHas or kElementsHave)
    kOutputCountMissing,
    kOutputCountNotOne,  // declared
    kOutputsNotOne,      // the actual count (kOneElementHas or kElementsHave)
    kOneElementHas,      // count, attribute value
    kElementsHave,       // count, attribute value
    kAllowedATypes,      // value, the allowed values
    kAllowedParamTypes,  // value, the allowed values
    kAllowedDataTypes,   // value, the allowed values
    kAllowedPropTypes,   // value, the allowed names
    kPropTypeMissing,    // the allowed names
    kCodeMeaning,        // code, meaning
    kNameAliases,        // name, aliases
    kSurplusDataType,    // place, function, the parameters (kOneParameter or kParameters)
    kOneParameter,       // count
    kParameters,         // count
    kStopsTheFile,       // function, why (kStopNoParameter or kStopOverflow)
    kStopsTheFileLater,  // function, why (kStopNoParameter or kStopOverflow)
    kStopNoParameter,    // place
    kStopOverflow,       // attribute, value
    kBrokenName,         // name, member (kParameterAt or kPropertyAt), function, the rule
    kParameterAt,        // place
    kPropertyAt,         // place
    kLocaleReadings,     // value, property, the readings, the spellings
    kLocaleReads,        // locale, value
    kLocaleRefuses,      // locale
    kNeutralSpelling,    // spelling, locales
    kCount               // not a code: the size of the table
};

// The text of code with %1, %2, ... replaced by args in order (an argument's own text is not
// searched again); a placeholder without an argument becomes empty text.
Text messageText(Message code, std::initializer_list<TextView> args = {});
Text noteText(Note code, std::initializer_list<TextView> args = {});

// The two counts of a kLoadResults text; nullopt for any other text.
struct LoadCounts {
    int32_t loaded = 0;
    int32_t skipped = 0;
};
std::optional<LoadCounts> loadCountsOf(TextView resultsText);

}  // namespace kelvarin::pds
