// Automation text: UTF-16 code units, as a BSTR holds them; lengths count code units.
#pragma once

#include <string>
#include <string_view>

namespace kelvarin {

using Text = std::u16string;
using TextView = std::u16string_view;

// Invalid UTF-8 input bytes become U+FFFD; nothing is dropped silently.
Text fromUtf8(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string toUtf8(TextView text);

// Decimal text of an integer, as keys and messages write numbers.
Text decimalText(long long value);
void appendDecimal(Text& out, long long value);

}  // namespace kelvarin
