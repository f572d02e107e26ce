// The outcome of `kelvarin check` for each package file, and its printed forms.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "frontends/cli/console/Transcript.h"
#include "pdsformat/PackageNotes.h"
#include "platform/XmlSchema.h"

namespace kelvarin::cli {

struct FileCheck {
    std::string file;
    Transcript transcript;
    int loaded = 0;
    int skipped = 0;
    bool rejected = false;    // the package was not read to its end, or its import failed
    pds::PackageNotes notes;  // advice beside the messages; changes no count
};

// Counts from the "Load PDS results" box; without that box the file was rejected, and the
// skipped count is the number of "PDS parsing error" prompts. A file whose functions loaded but
// whose import did not finish (`imported` false) is rejected too.
FileCheck summariseCheck(std::string file, Transcript transcript, bool imported);

// The lines of the error reports ("Error in ..." boxes): where the reader stopped the file.
std::vector<int32_t> errorReportLines(const Transcript& transcript);

// The schema's faults as notes at their lines, among the others.
void addSchemaFaults(FileCheck& check, const std::vector<SchemaFault>& faults);

// Whether the files pass: nothing skipped, nothing rejected.
bool checksPassed(const std::vector<FileCheck>& checks);

// "FILE:LINE: text" for each message of one file (LINE 0 when no element was being read), each
// function object's "FILE:LINE: note: text" lines after its messages; a note on where the reader
// stops the file comes before the message at its line. A prompt's reason stands without the
// prompt's own closing sentence.
void printCheckMessages(std::ostream& out, const FileCheck& check);
// One line per file, then the overall line, which names the locale the packages were read in
// and, when notes count as faults (`strict`), how many notes there were.
void printCheckSummary(std::ostream& out, const std::vector<FileCheck>& checks,
                       const std::string& locale, bool strict = false);

// Whether any file got a note.
bool anyNotes(const std::vector<FileCheck>& checks);
// {"files": [{"file", "loaded", "skipped", "rejected", "transcript", "notes"}], "loaded",
//  "skipped", "rejected", "locale"}; messages carry their "line", notes are {"line", "text"} and
//  a locale note also "readings": [{"locale", "value", "neutral"}], value null where refused.
nlohmann::ordered_json checksToJson(const std::vector<FileCheck>& checks,
                                    const std::string& locale);

}  // namespace kelvarin::cli
