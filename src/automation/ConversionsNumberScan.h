// The automation number grammar, read into an exact decimal (or a radix bit pattern) that each
// target type converts on its own terms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "automation/LocaleInfo.h"
#include "automation/Text.h"

namespace kelvarin::conv::detail {

struct ScannedNumber {
    bool negative = false;
    // Decimal numbers: the value is digits x 10^scale. digits has no leading or trailing zeros
    // and is empty for zero; scale saturates far outside the double range.
    std::string digits;
    int64_t scale = 0;
    // &H / &O numbers: the bit pattern, and whether it needed more than 64 bits.
    bool radix = false;
    uint64_t bits = 0;
    bool bitsOverflow = false;
};

// Reads the whole text as a number: blanks, a leading or trailing sign, parentheses, the
// currency symbol, thousands separators after the first digit, one decimal separator, an
// exponent, &H and &O. nullopt when the text is not a number in that grammar.
std::optional<ScannedNumber> scanNumber(TextView text, const LocaleInfo& locale);

}  // namespace kelvarin::conv::detail
