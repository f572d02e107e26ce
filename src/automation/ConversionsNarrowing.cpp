// Narrowing to 16 and 32 bits: half to even from a double; from text, rounding on the exact
// decimal digits so that "2.5000000000000001" is not mistaken for a tie.
#include <cmath>
#include <limits>

#include "automation/AutomationError.h"
#include "automation/Conversions.h"
#include "automation/ConversionsNumberScan.h"

namespace kelvarin::conv {
namespace {

template <class Int>
Int narrowDouble(double value) {
    constexpr double kLow = static_cast<double>(std::numeric_limits<Int>::min()) - 0.5;
    constexpr double kHigh = static_cast<double>(std::numeric_limits<Int>::max()) + 0.5;
    // The negated test also rejects NaN.
    if (!(value >= kLow && value < kHigh))
        throw AutomationError::standard(err::kOverflow);
    double whole = std::floor(value);
    const double fraction = value - whole;  // exact for every double in range
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return static_cast<Int>(whole);
}

// |value| of the exact decimal, rounded half to even, or nullopt when it exceeds `limit`.
std::optional<uint64_t> roundedMagnitude(const detail::ScannedNumber& number, uint64_t limit) {
    const std::string& digits = number.digits;
    const int64_t count = static_cast<int64_t>(digits.size());
    if (count == 0)
        return 0;
    // Digits before the decimal point; they are followed by `scale` zeros when scale > 0.
    const int64_t integerDigits = count + number.scale;
    if (integerDigits > 20)
        return std::nullopt;
    uint64_t whole = 0;
    for (int64_t i = 0; i < integerDigits; ++i) {
        const uint64_t digit = i < count ? static_cast<uint64_t>(digits[i] - '0') : 0;
        if (whole > (limit - digit) / 10)
            return std::nullopt;
        whole = whole * 10 + digit;
    }
    if (integerDigits >= 0 && integerDigits < count) {
        // digits has no trailing zeros, so anything after the first fractional digit is non-zero.
        const char first = digits[static_cast<std::size_t>(integerDigits)];
        const bool more = integerDigits + 1 < count;
        if (first > '5' || (first == '5' && (more || whole % 2 == 1)))
            ++whole;
    }
    if (whole > limit)
        return std::nullopt;
    return whole;
}

template <class Int, class Unsigned>
Int parseInteger(TextView text, const LocaleInfo& locale) {
    const auto number = detail::scanNumber(text, locale);
    if (!number)
        throw AutomationError::standard(err::kTypeMismatch);
    int64_t value = 0;
    if (number->radix) {
        // Hex and octal are bit patterns of the target's width: &HFFFF is -1 as I2.
        if (number->bitsOverflow || number->bits > std::numeric_limits<Unsigned>::max()) {
            throw AutomationError::standard(err::kOverflow);
        }
        value = static_cast<Int>(static_cast<Unsigned>(number->bits));
    } else {
        const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<Int>::max()) + 1;
        const auto magnitude = roundedMagnitude(*number, limit);
        if (!magnitude)
            throw AutomationError::standard(err::kOverflow);
        value = static_cast<int64_t>(*magnitude);
    }
    if (number->negative)
        value = -value;
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) {
        throw AutomationError::standard(err::kOverflow);
    }
    return static_cast<Int>(value);
}

}  // namespace

int16_t narrowToI2(double value) {
    return narrowDouble<int16_t>(value);
}
int32_t narrowToI4(double value) {
    return narrowDouble<int32_t>(value);
}

int16_t parseI2(TextView text, const LocaleInfo& locale) {
    return parseInteger<int16_t, uint16_t>(text, locale);
}
int32_t parseI4(TextView text, const LocaleInfo& locale) {
    return parseInteger<int32_t, uint32_t>(text, locale);
}

}  // namespace kelvarin::conv
