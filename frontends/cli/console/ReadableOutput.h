// The output for people: the transcript as it happened, then the dictionary as key lines.
#pragma once

#include <ostream>
#include <string>

#include "automation/HostDictionary.h"
#include "frontends/cli/console/Transcript.h"

namespace kelvarin::cli {

// A box's heading line and its text indented below it; the answer only when `withAnswer`.
void printMessage(std::ostream& out, const MessageRecord& message, bool withAnswer);
void printTranscript(std::ostream& out, const Transcript& transcript);
// "key (type) = value" per item, the value in its JSON form.
void printDictionary(std::ostream& out, const HostDictionary& dictionary);

// The text on one line: each line break (CR LF, CR or LF) becomes " / ".
std::string oneLine(const Text& text);

}  // namespace kelvarin::cli
