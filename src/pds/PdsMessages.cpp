// The one table of the package reader's texts; kept exactly, typos included.
#include "pds/PdsMessages.h"

#include <array>

namespace kelvarin::pds {
namespace {

using enum Message;

// Turns a message code and its arguments into finished text. A table built at compile time holds
// one template per code, indexed by the enumerator's value, and messageText copies a template
// while swapping each placeholder for the argument of that number. The table is constant, so calls
// share no changing state and need no order. Because kCount sizes the table, it must stay the last
// enumerator, and the codes must keep running from 0 without gaps.
constexpr std::size_t kMessageCount = static_cast<std::size_t>(kCount);

// Filled by code, so that a code and its text cannot drift apart.
constexpr std::array<TextView, kMessageCount> kTexts = [] {
    // Starts with empty views, so a code that no set call names would still build and simply yield
    // empty text.
    std::array<TextView, kMessageCount> t{};
    const auto set = [&t](Message code, TextView text) {
        // The views point at string literals, which live as long as the program, so the table
        // needs no copies. A second set for the same code would silently replace the first.
        t[static_cast<std::size_t>(code)] = text;
    };
    set(kUnsupportedAType, u"Function '%1' defines an unsupported 'A_TYPE' in the 'FUNCTIONDEF'.");
    set(kRepeatedAboveInputs,
        u"Function '%1' specifies a 'REPEATEDPARAMETER' (%2) greater than 'INPARAMETERCOUNT' "
        u"(%3).");
    set(kRepeatedInAggregation,
        u"Function '%1' specifies a 'REPEATEDPARAMETER' (%2), which is not supported by "
        u"aggregation functions.");
    set(kParamNameConflict,
        u"In function '%1' parameter name '%2' conflicts with another parameter.");
    set(kParamTypesOutOfOrder,
        u"'PARAMETERTYPE' elements for function '%1' do not appear to be in order.");
    set(kOutputIndexNotOne,
        u"Function '%1' defines a 'PARAMETERTYPE' element with an index other than 1 for output "
        u"'%2'.");
    set(kUnsupportedParamType,
        u"Function '%1' defines an unsupported 'TYPE' for the 'PARAMETERTYPE' of parameter '%2'.");
    set(kDataTypesOutOfOrder,
        u"'DATATYPE' elements for function '%1' do not appear to be in order.");
    set(kDataTypeIndexNotOne,
        u"Function '%1' defines a 'DATATYPE' element with an index other than 1.");
    set(kUnsupportedDataType,
        u"Function '%1' defines a 'TYPE' for the 'DATATYPE' of parameter '%2' that is not "
        u"supported by the Vintrel.");
    set(kPropNameConflict,
        u"In function '%1' property name '%2' conflicts with a parameter or another property.");
    set(kUnsupportedPropType,
        u"Function '%1' defines an unsupported 'TYPE' (%2) for the 'FUNC_PROPERTY' of property "
        u"'%3'.");
    set(kBadDefaultValue,
        u"The default property value '%1' for property '%2' was found in function '%3'.\r\n%4");
    set(kFunctionExists, u"Function '%1' conflicts with an existing function.");
    set(kFunctionRepeated, u"Function '%1' conflicts with an another function in the PDS file.");
    set(kMultipleFuncDefs,
        u"The function '%1' contains multiple 'FUNCTIONDEF' elements (only one is allowed).");
    set(kMultipleElements,
        u"Function '%1' defines multiple '%2' elements (not supported by this tool).");
    set(kParamCounts,
        u"Actual parameter counts must equal specified values, and output parameter count must "
        u"be exactly one.\rFunction '%1':  Specified(in=%2,out=%3), Actual(in=%4,out=%5).");
    set(kAttributeMissing,
        u"In the function '%1', the attibute '%2' is either missing or defined to be any empty "
        u"string.");
    set(kAttributeNotNumeric,
        u"In the function '%1', the attibute '%2' has an invalid value. '%3' is expected to be "
        u"numeric.");
    set(kAttributeNotBoolean,
        u"In the function '%1', the attibute '%2' has an invalid value. '%3' is expected to be "
        u"'true' or 'false'.");
    set(kXmlParseError, u"XML parse error: %1");
    set(kNotAPackage, u"The selected file is not a PDS document.");
    set(kParseErrorReport,
        u"Error #: %1: %2\rLine #: %3\rLine Position: %4\rPosition In File: %5\rSource Text: "
        u"%6\rDocument URL: %7");
    set(kNoParseError, u"{Error not found}");
    set(kLoadResults, u"Number of functions loaded: %1\r\nNumber of functions skipped: %2");
    set(kLoadResultsTitle, u"Load PDS results");
    set(kFileNotFound, u"File '%1' not found.");
    return t;
}();

}  // namespace

Text messageText(Message code, std::initializer_list<TextView> args) {
    const auto index = static_cast<std::size_t>(code);
    // A negative code becomes a huge unsigned value in the cast, so this one test refuses both
    // ends of the range as well as kCount itself.
    if (index >= kMessageCount)
        return {};
    const TextView form = kTexts[index];
    Text text;
    // Only a first guess at the size; long arguments can still make the text grow.
    text.reserve(form.size());
    for (std::size_t i = 0; i < form.size(); ++i) {
        // The last character has no successor, so a null takes its place and a closing % is copied
        // as it stands.
        const char16_t next = i + 1 < form.size() ? form[i + 1] : u'\0';
        // Only one digit is read: %12 is argument 1 followed by a plain 2, and %0 stays as
        // written. There is no escape for a percent sign, so %%1 gives a % and then argument 1. A
        // template can address nine arguments at most.
        if (form[i] == u'%' && next >= u'1' && next <= u'9') {
            // Placeholders count from 1 and the list from 0: %3 gives '3' - '1' = 2, the third
            // argument.
            const auto arg = static_cast<std::size_t>(next - u'1');
            // Without this test a call with too few arguments would read past the end of the list.
            if (arg < args.size())
                text += *(args.begin() + arg);
            // Skips the digit as well, even when its argument is missing, so no stray digit shows
            // in the text.
            ++i;
        } else {
            text += form[i];
        }
    }
    return text;
}

}  // namespace kelvarin::pds
