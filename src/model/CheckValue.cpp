// Typed default values: numeric ranges, forbidden text characters, booleans and dates.
#include "model/CheckValue.h"

#include <limits>
#include <optional>

#include "automation/AutomationError.h"
#include "automation/Conversions.h"
#include "model/ErrorMessages.h"
#include "model/ModelState.h"
#include "model/TextCompare.h"
#include "model/TextRules.h"
#include "model/clsProperty.h"
#include "platform/ErrorReport.h"

namespace kelvarin {
namespace {

struct NumericRange {
    double low;
    double high;
    int16_t failureCode;
};

// No integrality test: 1.5 is a valid byte, short or long value.
NumericRange rangeOf(enumPropType type) {
    switch (type) {
        case prByte:
            return {0.0, 255.0, msg::kByteRange};
        case prShort:
            return {-32768.0, 32767.0, msg::kShortRange};
        case prLong:
            return {-2147483648.0, 2147483647.0, msg::kLongRange};
        case prFloat:
            return {-3.4e38, 3.4e38, msg::kFloatRange};
        default:
            return {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(),
                    msg::kDoubleRange};
    }
}

// A number beyond the double range is out of every type's range (for a double property that is
// the otherwise unused code 29), rather than an unexpected error that would let it through.
std::optional<double> parseFinite(const Text& value, const LocaleInfo& locale) {
    try {
        return conv::parseDouble(value, locale);
    } catch (const AutomationError& e) {
        if (e.number() == err::kOverflow)
            return std::nullopt;
        throw;
    }
}

constexpr bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// True when the value is already in the standard form that formatDouble would give it: an
// optional minus, an integer part without leading zeros, and an optional fraction after the
// locale's decimal separator with no trailing zero; at most 15 significant digits, and no
// fraction of a zero integer part that starts with a zero (its form may be scientific). Most
// defaults are written so, and keep their text without a round trip through the formatter.
bool inStandardForm(TextView value, const LocaleInfo& locale) {
    const TextView separator = locale.decimalSeparator;
    if (separator.empty() || isDigit(separator[0]))
        return false;
    std::size_t pos = value.starts_with(u'-') ? 1 : 0;
    const std::size_t wholeStart = pos;
    while (pos < value.size() && isDigit(value[pos]))
        ++pos;
    const std::size_t whole = pos - wholeStart;
    if (whole == 0 || (whole > 1 && value[wholeStart] == u'0'))
        return false;
    const bool zeroWhole = value[wholeStart] == u'0';
    if (pos == value.size())
        return !(zeroWhole && wholeStart == 1) && whole <= 15;  // "-0" becomes "0"
    if (value.substr(pos, separator.size()) != separator)
        return false;
    pos += separator.size();
    const std::size_t fractionStart = pos;
    while (pos < value.size() && isDigit(value[pos]))
        ++pos;
    const std::size_t fraction = pos - fractionStart;
    return pos == value.size() && fraction > 0 && value[pos - 1] != u'0' &&
           (zeroWhole ? value[fractionStart] != u'0' && fraction <= 15 : whole + fraction <= 15);
}

int16_t checkNumber(Text& value, enumPropType type, const LocaleInfo& locale) {
    const bool standard = inStandardForm(value, locale);
    if (!standard && !conv::isNumeric(value, locale))
        return msg::kIncompatibleValue;
    const NumericRange range = rangeOf(type);
    const std::optional<double> v = parseFinite(value, locale);
    if (!v || *v < range.low || *v > range.high) {
        value = u"0";
        return range.failureCode;
    }
    if (!standard)
        value = conv::formatDouble(*v, locale);
    return 0;
}

int16_t checkText(Text& value, const clsProperty& oProp) {
    if (oProp.IsRScriptProp())
        return 0;  // a script path may hold backslashes
    if (!value.empty() && containsAnyOf(value, kForbiddenTextSet)) {
        value.clear();
        return msg::kBadValueChar;
    }
    return 0;
}

int16_t checkBoolean(Text& value) {
    const Text& falseText = displayText(gBoolNames(), 0);
    const Text& trueText = displayText(gBoolNames(), 1);
    if (equalsIgnoreCase(value, trueText) || equalsIgnoreCase(value, falseText))
        return 0;
    value = falseText;
    return msg::kBoolValues;
}

int16_t checkDate(Text& value, const LocaleInfo& locale) {
    if (const auto date = conv::tryParseDate(value, locale)) {
        value = conv::formatDate(*date, locale);
        return 0;
    }
    value = u"1/1/08";
    return msg::kDateFormats;
}

int16_t checkValue(Text& value, const clsProperty& oProp, const LocaleInfo& locale) {
    switch (oProp.propType()) {
        case prByte:
        case prShort:
        case prLong:
        case prFloat:
        case prDouble:
            return checkNumber(value, oProp.propType(), locale);
        case prBstr:
            return checkText(value, oProp);
        case prBool:
            return checkBoolean(value);
        case prDate:
            return checkDate(value, locale);
        default:
            return 0;
    }
}

}  // namespace

int16_t CheckValue(Text& value, const clsProperty& oProp) {
    return CheckValue(value, oProp, userLocale());
}

int16_t CheckValue(Text& value, const clsProperty& oProp, const LocaleInfo& locale) {
    int16_t code = 0;
    runReported(u"CheckValue", [&] { code = checkValue(value, oProp, locale); });
    return code;
}

}  // namespace kelvarin
