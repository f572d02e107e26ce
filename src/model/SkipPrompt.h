// The skip-or-stop prompt of a package import, shown for every rejected function.
#pragma once

#include "automation/Text.h"

namespace kelvarin {

inline constexpr char16_t kSkipPromptTitle[] = u"PDS parsing error";
inline constexpr char16_t kSkipPromptSentence[] =
    u"Click OK to skip this function and continue parsing, or Cancel to terminate parsing.";

// Shows reason, an empty line and the sentence (the sentence alone for an empty reason) with
// OK, Cancel and the exclamation icon. Cancel sets bTerminateParsing; OK leaves it as it was.
// The caller treats the function as not loaded either way. No handler of its own.
void ShowSkipPrompt(const Text& reason, bool& bTerminateParsing);

// Takes the empty line and the sentence off the end of a prompt's text, leaving its reason;
// false, with text untouched, when text does not end that way (a bare sentence does not).
bool removeSkipPromptClosing(TextView& text);

}  // namespace kelvarin
