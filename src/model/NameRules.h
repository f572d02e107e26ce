// Character rules for names, general and R, and the R-specific name rules.
#pragma once

#include "automation/Text.h"

namespace kelvarin {

// True when name begins with a character of the first-character set or contains one of the
// forbidden set (general or R rules); the message titled "HasBadChar" has then been shown.
// An empty name passes. Unexpected errors are reported as "Error in HasBadChar"; the result
// is then false unless a bad character had already been found.
bool HasBadChar(const Text& name, bool bRRules);

// For an R function only: true when name is an R reserved word (exact case) or a full-stop
// name that R reads as a number or rejects (".5x", "..1", ".", ".."); the message titled
// "IsInvalidForR" has then been shown. No handler of its own.
bool IsInvalidForR(const Text& name, bool bRFunc);

// True when name passes both HasBadChar and IsInvalidForR, found without a message: for a
// caller that checks many names and needs to prepare a report only for a bad one.
bool PassesNameRules(const Text& name, bool bRFunc);

}  // namespace kelvarin
