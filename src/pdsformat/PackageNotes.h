// Advice for package authors that `check` prints after the import's own messages: names that
// differ from the format's only in letter case, objects and names the import ignores, and what
// the count and INDEX rules expected.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "automation/LocaleInfo.h"
#include "automation/Text.h"
#include "pdsformat/Rules.h"
#include "platform/XmlDom.h"

namespace kelvarin::pds {

struct PackageNote {
    int32_t line = 0;  // the element's (or the attribute's) line, 0 when unknown
    Text text;         // one line
    // The reader stops the whole file at this line: the note comes before its messages there.
    bool beforeMessages = false;
    std::vector<LocaleReading> readings;  // what each locale makes of a DEFAULT; else empty
    // A stop note's text for when the reader never gets this far (it skipped the function, or
    // stopped the file, earlier); else empty.
    Text ifNotReached;
};

// The locales a DEFAULT is read under; a value that reads alike under all of them gets no note.
struct NoteOptions {
    std::vector<LocaleInfo> locales = {LocaleInfo::enUS(), LocaleInfo::deDE()};
};

struct PackageNotes {
    std::vector<int32_t> objectLines;  // the line of every QOROBJECT, in document order
    std::vector<PackageNote> notes;    // in document order
    bool loaded = false;               // the file loaded as an XML document
};

// The notes for a loaded document. Numbers are read in the user's locale as the import reads
// them. Needs this thread's tables and services (InitGlobals); shows no box.
PackageNotes packageNotes(const XmlDocument& document, const NoteOptions& options = {});

// Whether the reader got as far as each stop note: it did where the import's error box stands at
// the note's line (one box, one note: the first there). A stop note it never reached says what
// will happen once it does, and takes its place after the function's messages.
void settleStopNotes(PackageNotes& notes, std::span<const int32_t> errorBoxLines);

// The notes for a package file, or none when it does not load or is not a package (the
// import's message says why).
PackageNotes packageNotesOfFile(const Text& path, const NoteOptions& options = {});

}  // namespace kelvarin::pds
