// Numbers through the standard form's digits, dates through a fixed year-first pattern.
#include "pdsformat/NeutralValues.h"

#include <cstdlib>
#include <string>

#include "automation/Conversions.h"

namespace kelvarin::pds {
namespace {

// Longest run of digits written out in full rather than with an exponent: the standard form's
// precision, so whole numbers the user sees without an exponent keep looking that way.
constexpr std::size_t kPlainDigits = 15;

const LocaleInfo& isoLocale() {
    static const LocaleInfo locale = [] {
        LocaleInfo l = LocaleInfo::enUS();
        l.name = "und";
        l.dateSeparator = u"-";
        l.shortDatePattern = u"yyyy-MM-dd";
        l.longTimePattern = u"HH:mm:ss";
        return l;
    }();
    return locale;
}

}  // namespace

Text neutralNumber(double value) {
    // The standard form under en-US: digits, a full stop, an exponent from E+15 on.
    const std::string standard = toUtf8(conv::formatDouble(value, LocaleInfo::enUS()));
    std::size_t at = 0;
    const bool negative = standard[at] == '-';
    if (negative)
        ++at;
    const std::size_t e = standard.find('E');
    const std::string mantissa = standard.substr(at, e == std::string::npos ? e : e - at);
    long exponent = e == std::string::npos ? 0 : std::strtol(standard.c_str() + e + 1, nullptr, 10);

    std::string digits;
    for (const char c : mantissa) {
        if (c == '.')
            exponent = -static_cast<long>(mantissa.size() - mantissa.find('.') - 1) + exponent;
        else
            digits.push_back(c);
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (digits.empty())
        return u"0";
    std::string out = negative ? "-" : "";
    out += digits;
    if (exponent >= 0 && digits.size() + static_cast<std::size_t>(exponent) <= kPlainDigits)
        out.append(static_cast<std::size_t>(exponent), '0');
    else if (exponent != 0)
        out += "E" + std::to_string(exponent);
    return fromUtf8(out);
}

Text neutralDate(OleDate value) {
    return conv::formatDate(value, isoLocale());
}

Text neutralDefault(enumPropType propType, const Text& value, const LocaleInfo& locale) {
    switch (propType) {
        case prByte:
        case prShort:
        case prLong:
        case prFloat:
        case prDouble:
            return neutralNumber(conv::parseDouble(value, locale));
        case prDate:
            return neutralDate(conv::parseDate(value, locale));
        default:
            return value;
    }
}

}  // namespace kelvarin::pds
