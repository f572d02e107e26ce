// The rules of the format as predicates: how an attribute's text is taken, which codes and type
// names stand for what, and the INDEX, count and repeated-parameter rules of a function.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "automation/LocaleInfo.h"
#include "automation/Text.h"
#include "model/Enumerations.h"
#include "pdsformat/Messages.h"
#include "pdsformat/Vocabulary.h"

namespace kelvarin::pds {

// An attribute's value as the reader takes it: trailing blanks removed, so that a value of
// blanks alone becomes empty. Other white space stays.
void dropTrailingBlanks(Text& value);
// The same for a view: the value without its trailing blanks.
TextView withoutTrailingBlanks(TextView value);
// Whether the reader would drop a trailing blank of this text.
bool endsInDroppedBlank(TextView text);

// A 16-bit integer attribute: a number in the locale's grammar, rounded; nullopt for text that
// is no number. A number outside 16 bits raises error 6, which ends the import.
std::optional<int16_t> integerAttribute(TextView text, const LocaleInfo& locale);
// The value of one to four ASCII digits, which every locale reads as that decimal integer, as
// integerAttribute reads it; nullopt for anything else. Needs no locale.
std::optional<int16_t> plainSmallInteger(TextView text);

// Only an object whose TYPE is exactly "Function" is read.
bool isFunctionObject(TextView type);
// A boolean attribute is "true" or "false", exactly.
std::optional<bool> booleanAttribute(TextView text);
// A boolean DEFAULT is "true" or "false" in any letter case.
bool isBooleanDefault(TextView text);

// The coded values and the model's values they stand for; nullopt for a code the reader refuses.
std::optional<enumFuncMode> funcModeOfAType(int16_t aType);
int16_t aTypeOfFuncMode(enumFuncMode mode);
std::optional<enumParamType> paramTypeOfCode(int16_t code);
int16_t codeOfParamType(enumParamType type);
std::optional<enumDataType> dataTypeOfCode(int16_t code);
int16_t codeOfDataType(enumDataType type);
// A FUNC_PROPERTY TYPE: a display name of the property types or one of the aliases, in any
// letter case. Needs this thread's tables (InitGlobals).
std::optional<enumPropType> propTypeNamed(TextView typeText);

// What an author may write instead: "1 (table function), 2 (simple function), ..." and the
// property type names with their aliases ("long (or int, integer)").
Text allowedCodes(std::span<const CodeMeaning> codes);
Text allowedPropTypeNames();

// Whether a DEFAULT of this type is read through the locale's number or date grammar.
bool isLocaleBound(enumPropType type);

// What one locale makes of a DEFAULT: the import's checked form and the spelling that reads as
// the same value everywhere; both empty when the locale refuses the value.
struct LocaleReading {
    std::string locale;  // the locale's tag ("de-DE")
    std::optional<Text> value;
    Text neutral;
};
// The readings of text as a DEFAULT of type under each locale, in their order.
std::vector<LocaleReading> readingsOf(enumPropType type, const Text& text,
                                      std::span<const LocaleInfo> locales);
// Whether every locale accepts the value and reads it as the same value.
bool readAlike(std::span<const LocaleReading> readings);

// The INDEX an element must carry: an input's is its 1-based place among its siblings, an
// output's is always 1.
int32_t expectedIndex(bool input, int32_t place);

// The count rule: the declared counts equal the actual ones, and there is exactly one output.
bool countsHold(int32_t declaredInputs, int32_t declaredOutputs, int32_t actualInputs,
                int32_t actualOutputs);

// The first repeated-parameter rule the function breaks, nullopt when none. Its message takes
// the function's name, the repeated count and the declared input count.
std::optional<Message> repeatedParameterFault(int32_t repeated, int32_t declaredInputs,
                                              bool aggregation);

}  // namespace kelvarin::pds
