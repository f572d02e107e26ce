// Double -> text in the standard form: %G-style with 15 significant digits, small numbers kept
// in fixed notation while they fit in 15 decimals, no grouping, the locale's decimal separator.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "automation/AutomationError.h"
#include "automation/Conversions.h"

namespace kelvarin::conv {
namespace {

constexpr int kSignificantDigits = 15;

std::string print(double value, std::chars_format format, int precision) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

void trimFraction(std::string& number) {
    if (number.find('.') == std::string::npos)
        return;
    while (number.back() == '0')
        number.pop_back();
    if (number.back() == '.')
        number.pop_back();
}

std::string standardForm(double value) {
    std::string scientific = print(value, std::chars_format::scientific, kSignificantDigits - 1);
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    if (exponent >= -4 && exponent < kSignificantDigits) {
        std::string fixed =
            print(value, std::chars_format::fixed, kSignificantDigits - 1 - exponent);
        trimFraction(fixed);
        return fixed;
    }
    std::string mantissa = scientific.substr(0, e);
    trimFraction(mantissa);
    const std::size_t point = mantissa.find('.');
    const int fractionDigits =
        point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    if (std::abs(exponent) + std::max(fractionDigits - 1, 0) < kSignificantDigits) {
        std::string fixed = print(value, std::chars_format::fixed, kSignificantDigits);
        trimFraction(fixed);
        return fixed;
    }
    const std::string digits = std::to_string(std::abs(exponent));
    return mantissa + 'E' + (exponent < 0 ? '-' : '+') + (digits.size() < 2 ? "0" : "") + digits;
}

}  // namespace

Text formatDouble(double value, const LocaleInfo& locale) {
    if (!std::isfinite(value))
        throw AutomationError::standard(err::kOverflow);
    if (value == 0.0)
        return u"0";  // negative zero included
    Text out;
    for (const char c : standardForm(value)) {
        if (c == '.')
            out += locale.decimalSeparator;
        else
            out.push_back(static_cast<char16_t>(c));
    }
    return out;
}

}  // namespace kelvarin::conv
