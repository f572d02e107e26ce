// Text as it goes into an XML attribute value: UTF-8, escaped so that a parser gives it back.
#pragma once

#include <optional>
#include <string>

#include "automation/Text.h"

namespace kelvarin::pdswrite {

// The first character of text that no XML 1.0 document can hold, even as a character
// reference: a control character other than tab, line feed and carriage return, an unpaired
// surrogate, U+FFFE or U+FFFF. Its code point (a lone surrogate's own unit); nullopt when none.
std::optional<char32_t> firstUnwritableChar(TextView text);

// Appends text in double quotes' attribute form: & < > " as entities, and tab, line feed and
// carriage return as character references, which attribute-value normalisation keeps while it
// turns literal ones into blanks. text must hold no unwritable character.
void appendAttributeValue(std::string& out, TextView text);

}  // namespace kelvarin::pdswrite
