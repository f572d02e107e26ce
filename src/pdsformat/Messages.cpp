// The one table of the package format's texts; the reader's kept exactly, typos included.
#include "pdsformat/Messages.h"

#include <array>

namespace kelvarin::pds {
namespace {

using enum Message;

// kCount is the last enumerator, so its value equals the number of codes before it. A new code
// must go ahead of kCount to get a slot; the table then grows by itself.
constexpr std::size_t kMessageCount = static_cast<std::size_t>(kCount);

// Filled by code, so that a code and its text cannot drift apart.
constexpr std::array<TextView, kMessageCount> kTexts = [] {
    // The braces make each entry an empty view, so a code without a set line below still compiles
    // and yields empty text. Adding a code to the enum therefore means adding its line here too.
    std::array<TextView, kMessageCount> t{};
    // The code itself is the index, so the order of the set lines does not matter. As the table is
    // built at compile time, a code outside the array would be a compile error rather than a stray
    // write.
    const auto set = [&t](Message code, TextView text) {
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
    set(kModeNotHeld,
        u"Function '%1' has the mode %2, which a package cannot hold (0 simple, 1 table, 2 "
        u"aggregation).");
    set(kOrderOptionNotHeld,
        u"Function '%1' has the order option %2, which a package cannot hold (0 or 1).");
    set(kParamTypeNotHeld,
        u"Function '%1': parameter '%2' has the parameter type %3, which a package cannot hold "
        u"(0 or 1).");
    set(kIoTypeNotHeld,
        u"Function '%1': parameter '%2' has the input/output type %3, which a package cannot "
        u"hold (0 or 1).");
    set(kDataTypeNotHeld,
        u"Function '%1': parameter '%2' has the data type %3, which a package cannot hold (0 to "
        u"2).");
    set(kPropTypeNotHeld,
        u"Function '%1': property '%2' has the property type %3, which a package cannot hold (0 "
        u"to 7).");
    set(kUnwritableCharacter,
        u"Function '%1': %2 holds the character %3, which an XML document cannot hold.");
    set(kTrailingBlankDropped,
        u"Function '%1': %2 ends in a blank, which the package reader drops.");
    set(kWhatName, u"the name");
    set(kWhatDescription, u"the description");
    set(kWhatParamName, u"the name of parameter %1");
    set(kWhatPropName, u"the name of property %1");
    set(kWhatPropDefault, u"the default value of property '%1'");
    set(kWhatPropDescription, u"the description of property '%1'");
    return t;
}();

// Both enums have a kCount, and at this scope the bare name is the one from Message, so the size
// of this table has to be spelled Note::kCount.
constexpr std::size_t kNoteCount = static_cast<std::size_t>(Note::kCount);

// Built like kTexts, with the codes of Note as indexes. The using declaration stays inside the
// lambda, where the names of Note hide equal ones of Message, and kTexts and loadCountsOf go on
// using the bare names of Message. A note without a set line is an empty text.
constexpr std::array<TextView, kNoteCount> kNoteTexts = [] {
    std::array<TextView, kNoteCount> t{};
    const auto set = [&t](Note code, TextView text) { t[static_cast<std::size_t>(code)] = text; };
    using enum Note;
    set(kRootCaseSlip, u"names are case-sensitive: did you mean '%1'?");
    set(kAttributeCaseSlip, u"names are case-sensitive: did you mean '%1'? (attribute '%2' of %3)");
    set(kElementCaseSlip, u"names are case-sensitive: did you mean '%1'? (element '%2')");
    set(kIgnoredAttribute, u"attribute '%1' of %2 is not part of the format and is ignored");
    set(kIgnoredElement, u"element '%1' inside %2 is not part of the format and is ignored");
    set(kObjectNotFunction,
        u"QOROBJECT with %1 is not a function and is ignored; only TYPE=\"Function\" is read%2");
    set(kObjectType, u"TYPE=\"%1\"");
    set(kObjectNoType, u"no TYPE");
    set(kTypeValueCaseSlip, u" (the value is case-sensitive)");
    set(kTypeValueLeadingBlank, u" (leading spaces are part of the value)");
    set(kFunctionNameAgain,
        u"'%1' is also the name of the function at line %2; the functions of a package need "
        u"different names");
    set(kFunctionNameAgainMany,
        u"'%1' is also the name of the functions at lines %2; the functions of a package need "
        u"different names");
    set(kBooleanDefault,
        u"a boolean DEFAULT is \"true\" or \"false\" in any letter case, not '%1' (0 and 1 are "
        u"not accepted)");
    set(kInputIndex,
        u"INDEX of this %1 should be %2, not %3: an input's INDEX is its place among the %4");
    set(kOutputIndex, u"INDEX of this %1 should be %2, not %3: an output's INDEX is always 1");
    set(kParamSiblings, u"PARAMETERTYPE elements");
    set(kDataTypeSiblings, u"DATATYPE elements of its FUNC_PATTERN");
    set(kInputCount, u"INPARAMETERCOUNT is %1, but %2");
    set(kOutputCountMissing,
        u"OUTPARAMETERCOUNT is missing: a function has exactly one output, so write "
        u"OUTPARAMETERCOUNT=\"1\"");
    set(kOutputCountNotOne,
        u"OUTPARAMETERCOUNT is %1, but a function has exactly one output: it must be 1");
    set(kOutputsNotOne, u"OUTPARAMETERCOUNT is 1, but %1");
    set(kOneElementHas, u"%1 PARAMETERTYPE element has INPARAMETER=\"%2\"");
    set(kElementsHave, u"%1 PARAMETERTYPE elements have INPARAMETER=\"%2\"");
    set(kAllowedATypes, u"A_TYPE '%1' is not one of the allowed values: %2");
    set(kAllowedParamTypes, u"TYPE '%1' of PARAMETERTYPE is not one of the allowed values: %2");
    set(kAllowedDataTypes, u"TYPE '%1' of DATATYPE is not one of the allowed values: %2");
    set(kAllowedPropTypes,
        u"TYPE '%1' of FUNC_PROPERTY is not one of the allowed names, in any letter case: %2");
    set(kPropTypeMissing,
        u"FUNC_PROPERTY has no TYPE: write one of the allowed names, in any letter case: %1");
    set(kCodeMeaning, u"%1 (%2)");
    set(kNameAliases, u"%1 (or %2)");
    set(kSurplusDataType,
        u"DATATYPE %1 is surplus: function '%2' has %3, and the k-th DATATYPE describes the k-th "
        u"parameter; remove this one");
    set(kOneParameter, u"%1 parameter");
    set(kParameters, u"%1 parameters");
    set(kStopsTheFile, u"the reader stops the whole file here, not only function '%1': %2");
    set(kStopsTheFileLater,
        u"once the faults before it are gone, the reader will stop the whole file here, not only "
        u"function '%1': %2");
    set(kStopNoParameter, u"DATATYPE %1 describes no parameter (0x9: Subscript out of range)");
    set(kStopOverflow, u"%1 '%2' is outside -32768 to 32767 (0x6: Overflow)");
    set(kBrokenName, u"NAME '%1' of %2 of function '%3' breaks a name rule: %4");
    set(kParameterAt, u"parameter %1");
    set(kPropertyAt, u"property %1");
    set(kLocaleReadings,
        u"DEFAULT '%1' of property '%2' reads differently by locale: %3; written as %4, it reads "
        u"alike in every locale");
    set(kLocaleReads, u"%1 %2");
    set(kLocaleRefuses, u"%1 refuses it");
    set(kNeutralSpelling, u"'%1' (the %2 value)");
    return t;
}();

// form with %1, %2, ... replaced by args in order.
Text substituted(TextView form, std::initializer_list<TextView> args) {
    // One pass over form builds the result in a separate string. Arguments are appended and never
    // scanned, so a function named "%2" shows up as "%2" and does not pull in the second argument.
    // The reserve covers the form only; longer results simply grow.
    Text text;
    text.reserve(form.size());
    for (std::size_t i = 0; i < form.size(); ++i) {
        // At the last character there is no next one, and the null put in its place is no digit,
        // so a closing percent sign is copied as plain text instead of reading past the end.
        const char16_t next = i + 1 < form.size() ? form[i + 1] : u'\0';
        // A placeholder is a percent sign and one digit from 1 to 9. "%10" is therefore the first
        // argument followed by "0", and "%0" or "%x" is copied unchanged. A form can take nine
        // different arguments at most.
        if (form[i] == u'%' && next >= u'1' && next <= u'9') {
            // The digit counts from one and the arguments from zero: "%3" gives index 2, the third
            // argument.
            const auto arg = static_cast<std::size_t>(next - u'1');
            if (arg < args.size())
                text += *(args.begin() + arg);
            // The digit is stepped over whether or not an argument was found; this is what makes a
            // placeholder without an argument vanish instead of leaving its digit behind.
            // kObjectNotFunction relies on the same rule when its hint is empty.
            ++i;
        } else {
            text += form[i];
        }
    }
    return text;
}

// The number right after label in text.
std::optional<int32_t> countAfter(TextView text, TextView label) {
    // Only the first occurrence of label counts. The digits must follow it directly, which is why
    // the labels taken from the form keep their closing blank: after "loaded: " the text "12"
    // gives 12.
    const std::size_t at = text.find(label);
    if (at == TextView::npos)
        return std::nullopt;
    int32_t value = 0;
    std::size_t i = at + label.size();
    const std::size_t start = i;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = value * 10 + (text[i] - u'0');
    // No digit was read, as with a sign or a word after the label. Without this test such a text
    // would pass for a count of 0.
    if (i == start)
        return std::nullopt;
    return value;
}

}  // namespace

Text messageText(Message code, std::initializer_list<TextView> args) {
    // A negative code turns into a very large unsigned index, so the single comparison below
    // refuses values on both sides of the table. Such codes, and kCount itself, give empty text.
    const auto index = static_cast<std::size_t>(code);
    return index < kMessageCount ? substituted(kTexts[index], args) : Text();
}

Text noteText(Note code, std::initializer_list<TextView> args) {
    const auto index = static_cast<std::size_t>(code);
    // The same range test as in messageText, against the size of the notes' own table; the two
    // enums number their codes separately, so the tables must not be mixed up.
    return index < kNoteCount ? substituted(kNoteTexts[index], args) : Text();
}

// Reverses messageText for kLoadResults by taking the labels from the form itself, so rewording
// the form needs no change here. It does need %1 ahead of %2 and some label text before each.
// "Number of functions loaded: 12\r\nNumber of functions skipped: 3" gives 12 and 3.
std::optional<LoadCounts> loadCountsOf(TextView resultsText) {
    // The labels are the form's text before each count, the second after its line break.
    const TextView form = kTexts[static_cast<std::size_t>(kLoadResults)];
    const std::size_t first = form.find(u"%1");
    const std::size_t second = form.find(u"%2");
    // The 2 is the length of "%1". With the present form %1 stands at 28, so between starts at 30
    // and runs up to %2, beginning with the line break.
    const TextView between = form.substr(first + 2, second - first - 2);
    const std::optional<int32_t> loaded = countAfter(resultsText, form.substr(0, first));
    // Cutting the label after the last line feed leaves "Number of functions skipped: ", so the
    // count is also found in a text whose line breaks were changed on the way. If the form had no
    // line feed, npos + 1 would be 0 and the whole of between would be the label.
    const std::optional<int32_t> skipped =
        countAfter(resultsText, between.substr(between.find_last_of(u'\n') + 1));
    // Both counts are needed: a text that holds just one of them is not taken for a results text.
    if (!loaded || !skipped)
        return std::nullopt;
    return LoadCounts{*loaded, *skipped};
}

}  // namespace kelvarin::pds
