// The outcome of `kelvarin check` for each package file, and its printed forms.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "frontends/cli/console/Transcript.h"
#include "pdsformat/PackageNotes.h"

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

// Whether the files pass: nothing skipped, nothing rejected.
bool checksPassed(const std::vector<FileCheck>& checks);

// "FILE:LINE: text" for each message of one file (LINE 0 when no element was being read), each
// function object's "FILE:LINE: note: text" lines after its messages.
void printCheckMessages(std::ostream& out, const FileCheck& check);
// One line per file, then the overall line.
void printCheckSummary(std::ostream& out, const std::vector<FileCheck>& checks);
// {"files": [{"file", "loaded", "skipped", "rejected", "transcript", "notes"}], "loaded",
//  "skipped", "rejected"}; messages carry their "line", notes are {"line", "text"}.
nlohmann::ordered_json checksToJson(const std::vector<FileCheck>& checks);

}  // namespace kelvarin::cli
