// Text -> double: the scanned exact decimal is rounded once, correctly, into a double.
#include <charconv>
#include <string>
#include <system_error>

#include "automation/AutomationError.h"
#include "automation/Conversions.h"
#include "automation/ConversionsNumberScan.h"

namespace kelvarin::conv {
namespace {

// Decimal exponents (of 0.d1d2...) beyond which a double surely overflows or underflows.
constexpr int64_t kOverflowExponent = 310;
constexpr int64_t kUnderflowExponent = -330;

double decimalValue(const detail::ScannedNumber& number) {
    if (number.digits.empty())
        return 0.0;
    const int64_t magnitude = number.scale + static_cast<int64_t>(number.digits.size());
    if (magnitude > kOverflowExponent)
        throw AutomationError::standard(err::kOverflow);
    if (magnitude < kUnderflowExponent)
        return 0.0;
    const std::string literal = number.digits + 'e' + std::to_string(number.scale);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (magnitude > 0)
            throw AutomationError::standard(err::kOverflow);
        return 0.0;
    }
    return value;
}

// A radix number reaching a double is read as a 32-bit pattern: &HFFFF is 65535 and
// &H80000000 is -2147483648. Wider patterns overflow.
double radixValue(const detail::ScannedNumber& number) {
    if (number.bitsOverflow || number.bits > 0xFFFFFFFFu) {
        throw AutomationError::standard(err::kOverflow);
    }
    return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(number.bits)));
}

}  // namespace

double parseDouble(TextView text, const LocaleInfo& locale) {
    const auto number = detail::scanNumber(text, locale);
    if (!number)
        throw AutomationError::standard(err::kTypeMismatch);
    const double magnitude = number->radix ? radixValue(*number) : decimalValue(*number);
    if (magnitude == 0.0)
        return 0.0;
    return number->negative ? -magnitude : magnitude;
}

bool isNumeric(TextView text, const LocaleInfo& locale) {
    return detail::scanNumber(text, locale).has_value();
}

}  // namespace kelvarin::conv
