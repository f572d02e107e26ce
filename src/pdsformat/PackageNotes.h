// Advice for package authors that `check` prints after the import's own messages: names that
// differ from the format's only in letter case, objects and names the import ignores, and what
// the count and INDEX rules expected.
#pragma once

#include <cstdint>
#include <vector>

#include "automation/Text.h"
#include "platform/XmlDom.h"

namespace kelvarin::pds {

struct PackageNote {
    int32_t line = 0;  // the element's (or the attribute's) line, 0 when unknown
    Text text;         // one line
};

struct PackageNotes {
    std::vector<int32_t> objectLines;  // the line of every QOROBJECT, in document order
    std::vector<PackageNote> notes;    // in document order
};

// The notes for a loaded document. Numbers are read in the user's locale as the import reads
// them; a value the import reports as missing or invalid gets no note of its own.
PackageNotes packageNotes(const XmlDocument& document);

// The notes for a package file, or none when it does not load or is not a package (the
// import's message says why).
PackageNotes packageNotesOfFile(const Text& path);

}  // namespace kelvarin::pds
