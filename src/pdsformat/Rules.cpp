// The predicates of the format's rules, in one place for the reader, the writer and the notes.
#include "pdsformat/Rules.h"

#include <array>

#include "automation/Conversions.h"
#include "model/CheckValue.h"
#include "model/ModelState.h"
#include "model/TextCompare.h"
#include "model/clsProperty.h"
#include "pdsformat/NeutralValues.h"
#include "pdsformat/Vocabulary.h"

namespace kelvarin::pds {
namespace {

// Translates attribute text and numeric codes into the model's values and back, and checks
// defaults, counts and indexes against the format's rules. Most refusals come back as nullopt or
// false, which leaves the choice of message to the caller. A DEFAULT passes through readingsOf,
// which makes one reading per locale, and readAlike then compares those readings. The property
// type names come from a table that must be filled before propTypeNamed or allowedPropTypeNames is
// called.
struct TypeAlias {
    const char16_t* name;
    enumPropType type;
};

// Accepted besides the display names of the property types.
constexpr std::array<TypeAlias, 4> kTypeAliases{{
    {u"int", prLong},
    {u"integer", prLong},
    {u"bstr", prBstr},
    {u"bool", prBool},
}};

}  // namespace

// Nearly every INDEX, TYPE and count takes this path, which spares two locale-aware scans per
// attribute.
std::optional<int16_t> plainSmallInteger(TextView text) {
    // Four digits give at most 9999, so the sum below cannot overflow 16 bits; "12345" is left to
    // the locale-aware path.
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int16_t value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Leading zeros are harmless: "042" runs through 0, 4 and 42.
        value = static_cast<int16_t>(value * 10 + (c - u'0'));
    }
    return value;
}

std::optional<int16_t> integerAttribute(TextView text, const LocaleInfo& locale) {
    if (const std::optional<int16_t> plain = plainSmallInteger(text))
        return plain;
    // This test comes first so that text that is no number gives nullopt, while a number such as
    // 40000 goes on to parseI2 and raises its error there.
    if (!conv::isNumeric(text, locale))
        return std::nullopt;
    return conv::parseI2(text, locale);
}

void dropTrailingBlanks(Text& value) {
    // npos + 1 is 0: a value of blanks alone becomes empty.
    value.erase(value.find_last_not_of(u' ') + 1);
}

TextView withoutTrailingBlanks(TextView value) {
    // The result points into the caller's characters and must not outlive them.
    return value.substr(0, value.find_last_not_of(u' ') + 1);
}

bool endsInDroppedBlank(TextView text) {
    return text.ends_with(u' ');
}

bool isFunctionObject(TextView type) {
    return type == kFunctionObjectType;
}

std::optional<bool> booleanAttribute(TextView text) {
    if (text == kTrue)
        return true;
    if (text == kFalse)
        return false;
    return std::nullopt;
}

bool isBooleanDefault(TextView text) {
    return equalsIgnoreCase(text, kTrue) || equalsIgnoreCase(text, kFalse);
}

std::optional<enumFuncMode> funcModeOfAType(int16_t aType) {
    switch (aType) {
        case kATypeTable:
            return fmTable;
        case kATypeSimple:
            return fmSimple;
        case kATypeAggregation:
            return fmAggregation;
        default:
            return std::nullopt;
    }
}

int16_t aTypeOfFuncMode(enumFuncMode mode) {
    switch (mode) {
        case fmTable:
            return kATypeTable;
        case fmSimple:
            return kATypeSimple;
        // Any mode besides table and simple is written as an aggregation, so a new mode needs its
        // own case here and in funcModeOfAType.
        default:
            return kATypeAggregation;
    }
}

std::optional<enumParamType> paramTypeOfCode(int16_t code) {
    if (code == kParamScalar)
        return ptScalar;
    if (code == kParamVector)
        return ptVector;
    return std::nullopt;
}

int16_t codeOfParamType(enumParamType type) {
    return type == ptVector ? kParamVector : kParamScalar;
}

std::optional<enumDataType> dataTypeOfCode(int16_t code) {
    switch (code) {
        case kDataDouble:
            return daDouble;
        case kDataString:
            return daBstr;
        case kDataDate:
            return daDate;
        default:
            return std::nullopt;
    }
}

int16_t codeOfDataType(enumDataType type) {
    switch (type) {
        case daBstr:
            return kDataString;
        case daDate:
            return kDataDate;
        default:
            return kDataDouble;
    }
}

std::optional<enumPropType> propTypeNamed(TextView typeText) {
    const std::vector<Text>& names = gPropTypeNames();
    // A name's position in the table is its enumPropType value, so the table's order must follow
    // the enumeration. Display names are tried before the aliases.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (equalsIgnoreCase(typeText, names[i]))
            return static_cast<enumPropType>(i);
    }
    for (const TypeAlias& alias : kTypeAliases) {
        if (equalsIgnoreCase(typeText, alias.name))
            return alias.type;
    }
    return std::nullopt;
}

Text allowedCodes(std::span<const CodeMeaning> codes) {
    Text list;
    for (const CodeMeaning& code : codes) {
        if (!list.empty())
            list += u", ";
        list += noteText(Note::kCodeMeaning, {decimalText(code.code), code.meaning});
    }
    return list;
}

Text allowedPropTypeNames() {
    const std::vector<Text>& names = gPropTypeNames();
    Text list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        Text aliases;
        for (const TypeAlias& alias : kTypeAliases) {
            // Gathers the aliases of type i in table order; for prLong that gives "int, integer".
            if (static_cast<std::size_t>(alias.type) == i)
                aliases += (aliases.empty() ? u"" : u", ") + Text(alias.name);
        }
        if (!list.empty())
            list += u", ";
        list += aliases.empty() ? names[i] : noteText(Note::kNameAliases, {names[i], aliases});
    }
    return list;
}

bool isLocaleBound(enumPropType type) {
    switch (type) {
        case prByte:
        case prShort:
        case prLong:
        case prFloat:
        case prDouble:
        case prDate:
            return true;
        default:
            return false;
    }
}

std::vector<LocaleReading> readingsOf(enumPropType type, const Text& text,
                                      std::span<const LocaleInfo> locales) {
    clsProperty property;
    property.propType(type);
    std::vector<LocaleReading> readings;
    for (const LocaleInfo& locale : locales) {
        LocaleReading reading{locale.name, std::nullopt, {}};
        // Each locale starts from a fresh copy, so no reading depends on what the check of an
        // earlier locale did to the text.
        Text value = text;
        if (CheckValue(value, property, locale) == 0) {
            try {
                // The neutral form is made before value is set. If neutralDefault throws, value
                // stays nullopt and the reading counts as refused.
                reading.neutral = neutralDefault(type, value, locale);
                reading.value = std::move(value);
            } catch (...) {
                reading.neutral.clear();  // a date outside the years a package can hold
            }
        }
        // A refused reading is added too, so the result has one entry per locale, in the same
        // order.
        readings.push_back(std::move(reading));
    }
    return readings;
}

bool readAlike(std::span<const LocaleReading> readings) {
    for (const LocaleReading& reading : readings) {
        // The neutral spellings are compared, not the checked values, which may be spelled
        // differently from locale to locale. An empty span never enters the loop, so front() is
        // not called on it and the answer is true.
        if (!reading.value || reading.neutral != readings.front().neutral)
            return false;
    }
    return true;
}

int32_t expectedIndex(bool input, int32_t place) {
    return input ? place : 1;
}

bool countsHold(int32_t declaredInputs, int32_t declaredOutputs, int32_t actualInputs,
                int32_t actualOutputs) {
    // Matching counts are not enough: two outputs declared and two present still fail, because
    // exactly one is required.
    return declaredInputs == actualInputs && declaredOutputs == actualOutputs &&
           declaredOutputs == 1;
}

std::optional<Message> repeatedParameterFault(int32_t repeated, int32_t declaredInputs,
                                              bool aggregation) {
    // This test comes first, so an aggregation with 3 repeated and 2 declared inputs reports
    // kRepeatedAboveInputs alone. A count equal to the declared inputs passes here, but an
    // aggregation accepts no repeated count above zero.
    if (repeated > declaredInputs)
        return Message::kRepeatedAboveInputs;
    if (aggregation && repeated > 0)
        return Message::kRepeatedInAggregation;
    return std::nullopt;
}

}  // namespace kelvarin::pds
