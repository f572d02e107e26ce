// The one table of fixed message texts; texts are kept exactly, typos and double blanks included.
#include "model/ErrorMessages.h"

#include <array>

#include "model/TextRules.h"
#include "platform/ErrorReport.h"
#include "platform/MessageBoxService.h"

namespace kelvarin {
namespace {

// Builds one table of message texts per process and answers lookups by code from it.
// ErrorMessageText checks the code before it touches the table, and ShowErrorMessage puts the text
// it returns in a box. Some entries are assembled from shared pieces, such as the incompatibility
// sentence and the forbidden characters, so a change to a piece reaches every message that uses
// it.
constexpr char16_t kCrLf[] = u"\r\n";
constexpr char16_t kIncompatible[] = u"Default value is not compatible with selected type.";

// The table is a function-local static, so it is filled on the first call, once even if several
// threads arrive together, and only read afterwards. Entries are assigned by code, so the order of
// the assignments does not matter. A code added to the enumeration without an assignment here
// would give empty text.
const std::array<Text, msg::kCodeCount>& messageTable() {
    static const std::array<Text, msg::kCodeCount> kTexts = [] {
        // This form ends with a line break so that a hint can follow on its own line.
        // kIncompatibleValue uses the bare sentence because nothing follows it.
        const Text incompatible = Text(kIncompatible) + kCrLf;
        std::array<Text, msg::kCodeCount> t;
        t[msg::kInternalError] = u"Internal error.";
        t[msg::kNoLibraryDesc] = u"Please enter a description for the library.";
        t[msg::kInvalidFuncName] = u"Please enter a valid function name.";
        t[msg::kNoFuncDesc] = u"Please enter a description for the function.";
        t[msg::kInvalidParamName] = u"Please enter a valid parameter name.";
        t[msg::kInvalidPropName] = u"Please enter a valid property name.";
        t[msg::kFuncNameTooLong] = u"Function name limited to 100 characters.";
        t[msg::kFuncDescTooLong] = u"Function description limited to 250 characters.";
        t[msg::kParamNameTooLong] = u"Parameter name limited to 100 characters.";
        t[msg::kPropNameTooLong] = u"Property name limited to 100 characters.";
        t[msg::kPropDescTooLong] = u"Property description limited to 100 characters.";
        t[msg::kFuncNameNotUnique] = u"Function name must be unique within package.";
        t[msg::kParamNameConflict] = u"Name conflicts with an existing parameter name.";
        t[msg::kPropNameConflict] = u"Name conflicts with an existing property name.";
        t[msg::kPropNameReserved] =
            u"The specified property name is reserved. Please choose a different name.";
        t[msg::kRequiredProp] = u"This required property cannot be deleted.";
        t[msg::kNoInputParam] = u"Function must have at least one input parameter.";
        t[msg::kAggregationInputs] = u"Aggregation functions are only allowed one input parameter.";
        t[msg::kOneOutputParam] = u"Function must have exactly one output parameter.";
        t[msg::kVectorOutput] = u"Vector output not allowed if there are no vector inputs.";
        t[msg::kInvalidSelection] = u"Invalid selection.  Please select from list.";
        t[msg::kInvalidRepeatCount] = u"Invalid repeat count.  Must not exceed input count.";
        t[msg::kInvalidOrderSig] =
            u"Invalid use of 'order is significant' option.  First input must be of type vector.";
        t[msg::kNoDefaultValue] = u"Please enter a default value.";
        t[msg::kIncompatibleValue] = kIncompatible;
        t[msg::kByteRange] = incompatible + u"Valid range: 0 .. 255";
        t[msg::kShortRange] = incompatible + u"Valid range: -32768 .. 32767";
        t[msg::kLongRange] = incompatible + u"Valid range: -2,147,483,648 .. 2,147,483,647";
        t[msg::kFloatRange] = incompatible + u"Valid range: approximately -3.4e38 .. 3.4e38";
        t[msg::kDoubleRange] = incompatible + u"Valid range: approximately -1.7e308 .. 1.7e308";
        t[msg::kBoolValues] =
            incompatible + u"Valid values: false" + kCrLf + Text(21, u' ') + u"true";
        t[msg::kBadValueChar] =
            Text(u"The default value cannot contain the following characters: ") +
            kForbiddenTextChars;
        // The loop below starts a new line and a tab for each format, so the finished message has
        // eight lines: the sentence, the heading and six examples.
        t[msg::kDateFormats] = incompatible + u"Valid formats:";
        for (const char16_t* format :
             {u"25 January 2001", u"8:30:00", u"20:30:00", u"January 25, 2001 8:30:00",
              u"8:30:00 Jan. 25, 2001", u"1/25/2001 8:30:00"}) {
            t[msg::kDateFormats] += Text(kCrLf) + u"\t" + format;
        }
        t[msg::kBadDescChar] =
            Text(u"The function description cannot contain the following characters: ") +
            kForbiddenTextChars;
        return t;
    }();
    return kTexts;
}

}  // namespace

Text ErrorMessageText(msg::Code code) {
    // The enumeration has a fixed int32_t base and can hold values that are no code. The table
    // covers 0 to 33, so -1 and kCodeCount (34) both give empty text instead of an index outside
    // the array.
    if (code < 0 || code >= msg::kCodeCount)
        return {};
    return messageTable()[static_cast<std::size_t>(code)];
}

// A value that is no code still shows a box, with empty text.
void ShowErrorMessage(msg::Code code, const Text& title) {
    showMessage(ErrorMessageText(code), MsgButtons::Ok, MsgIcon::None, kErrorReportTitle + title);
}

}  // namespace kelvarin
