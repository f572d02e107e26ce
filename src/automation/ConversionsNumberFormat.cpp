// Double -> text in the standard form: %G-style with 15 significant digits, small numbers kept
// in fixed notation while they fit in 15 decimals, no grouping, the locale's decimal separator.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "automation/AutomationError.h"
#include "automation/Conversions.h"

namespace kelvarin::conv {
namespace {

constexpr int kSignificantDigits = 15;

void appendZeros(Text& out, int count) {
    out.append(static_cast<std::size_t>(std::max(count, 0)), u'0');
}

void appendDigits(Text& out, std::string_view digits) {
    for (const char c : digits)
        out.push_back(static_cast<char16_t>(c));
}

}  // namespace

// One rounding to 15 significant digits gives every form: fixed notation rounds at the same
// digit, and where a small number is written with 15 decimals instead, its rounded digits end
// in zeros before that place, so rounding there again changes nothing.
Text formatDouble(double value, const LocaleInfo& locale) {
    if (!std::isfinite(value))
        throw AutomationError::standard(err::kOverflow);
    if (value == 0.0)
        return u"0";  // negative zero included
    char buffer[40];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, kSignificantDigits - 1)
                          .ptr;
    // d.dddddddddddddde+XX: the significant digits, without trailing zeros, and the exponent.
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = scientific.find('e');
    char digitBuffer[kSignificantDigits + 1];
    std::size_t count = 0;
    digitBuffer[count++] = scientific[0];
    for (std::size_t i = 2; i < e && count < sizeof digitBuffer; ++i)
        digitBuffer[count++] = scientific[i];
    while (count > 1 && digitBuffer[count - 1] == '0')
        --count;
    const std::string_view digits(digitBuffer, count);
    int exponent = 0;
    for (std::size_t i = e + 2; i < scientific.size(); ++i)
        exponent = exponent * 10 + (scientific[i] - '0');
    if (scientific[e + 1] == '-')
        exponent = -exponent;

    Text out;
    out.reserve(kSignificantDigits + 12);
    if (value < 0)
        out.push_back(u'-');
    const int fractionDigits = static_cast<int>(count) - 1;
    if (exponent >= 0 && exponent < kSignificantDigits) {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        appendDigits(out, digits.substr(0, whole));
        appendZeros(out, static_cast<int>(whole) - static_cast<int>(count));
        if (count > whole) {
            out += locale.decimalSeparator;
            appendDigits(out, digits.substr(whole));
        }
    } else if (exponent < 0 && (exponent >= -4 ||
                                -exponent + std::max(fractionDigits - 1, 0) < kSignificantDigits)) {
        out.push_back(u'0');
        out += locale.decimalSeparator;
        appendZeros(out, -exponent - 1);
        appendDigits(out, digits);
    } else {
        appendDigits(out, digits.substr(0, 1));
        if (count > 1) {
            out += locale.decimalSeparator;
            appendDigits(out, digits.substr(1));
        }
        out.push_back(u'E');
        out.push_back(exponent < 0 ? u'-' : u'+');
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            out.push_back(u'0');
        appendDigits(out, std::to_string(magnitude));
    }
    return out;
}

}  // namespace kelvarin::conv
