// The first pass of the date parser: numbers, month names and separators in reading order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "automation/LocaleInfo.h"
#include "automation/Text.h"

namespace kelvarin::conv::detail {

struct DateField {
    int64_t value = 0;  // the number, or the month (1-12) of a month name
    bool monthName = false;
    bool timeSeparator = false;  // followed by ':' or a '.' that is not the date separator
    bool dateSeparator = false;  // followed by '-', '/' or the locale's date separator
};

enum class DayHalf { None, Am, Pm };

struct DateTokens {
    static constexpr std::size_t kMaxFields = 6;
    std::array<DateField, kMaxFields> fields;
    std::size_t count = 0;
    DayHalf half = DayHalf::None;
    std::size_t halfField = 0;  // the field that AM/PM follows
};

// Splits the text; nullopt for a character or word the grammar does not know, more than six
// numbers, more than two date separators, a separator with nothing before it or nothing after
// it, a second AM/PM or one with no number before it.
std::optional<DateTokens> tokenizeDate(TextView text, const LocaleInfo& locale);

}  // namespace kelvarin::conv::detail
