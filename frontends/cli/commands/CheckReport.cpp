// Counting, printing and serialising the check results.
#include "frontends/cli/commands/CheckReport.h"

#include <algorithm>
#include <optional>

#include "frontends/cli/console/PrintableText.h"
#include "frontends/cli/console/ReadableOutput.h"
#include "model/SkipPrompt.h"
#include "pdsformat/Messages.h"

namespace kelvarin::cli {
namespace {

struct Totals {
    int loaded = 0;
    int skipped = 0;
    int rejected = 0;
};

Totals totals(const std::vector<FileCheck>& checks) {
    Totals sum;
    for (const auto& check : checks) {
        sum.loaded += check.loaded;
        sum.skipped += check.skipped;
        sum.rejected += check.rejected ? 1 : 0;
    }
    return sum;
}

std::string plural(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

nlohmann::ordered_json notesToJson(const pds::PackageNotes& notes) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const pds::PackageNote& note : notes.notes)
        list.push_back({{"line", note.line}, {"text", toUtf8(note.text)}});
    return list;
}

}  // namespace

FileCheck summariseCheck(std::string file, Transcript transcript, bool imported) {
    FileCheck check;
    check.file = std::move(file);
    check.transcript = std::move(transcript);
    int prompts = 0;
    std::optional<pds::LoadCounts> counts;
    const Text resultsTitle = pds::messageText(pds::Message::kLoadResultsTitle);
    for (const auto& entry : check.transcript.entries()) {
        const auto* message = std::get_if<MessageRecord>(&entry);
        if (!message)
            continue;
        // The skip-or-stop prompts; a document-level error shares their title but has OK only.
        if (message->title == kSkipPromptTitle && message->buttons == MsgButtons::OkCancel)
            ++prompts;
        if (message->title == resultsTitle)
            counts = pds::loadCountsOf(message->text);
    }
    check.loaded = counts ? counts->loaded : 0;
    check.skipped = counts ? counts->skipped : prompts;
    check.rejected = !counts || (check.loaded > 0 && !imported);
    return check;
}

bool checksPassed(const std::vector<FileCheck>& checks) {
    const Totals sum = totals(checks);
    return sum.skipped == 0 && sum.rejected == 0;
}

void printCheckMessages(std::ostream& out, const FileCheck& check) {
    // A line's function object: how many objects start at or before it. Line 0 (the summary)
    // comes after every object.
    const std::vector<int32_t>& starts = check.notes.objectLines;
    const auto objectOf = [&](int32_t line) -> std::size_t {
        if (line == 0)
            return starts.size() + 1;
        return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), line) -
                                        starts.begin());
    };
    auto note = check.notes.notes.begin();
    const auto notesBefore = [&](std::size_t object) {
        for (; note != check.notes.notes.end() && objectOf(note->line) < object; ++note)
            out << printable(check.file) << ":" << note->line
                << ": note: " << printable(toUtf8(note->text)) << "\n";
    };
    for (const auto& entry : check.transcript.entries()) {
        if (const auto* message = std::get_if<MessageRecord>(&entry)) {
            notesBefore(objectOf(message->sourceLine));
            out << printable(check.file) << ":" << message->sourceLine << ": "
                << oneLine(message->text) << "\n";
        }
    }
    notesBefore(starts.size() + 2);
}

void printCheckSummary(std::ostream& out, const std::vector<FileCheck>& checks) {
    for (const auto& check : checks) {
        out << printable(check.file) << ": " << (check.rejected ? "rejected, " : "") << check.loaded
            << " loaded, " << check.skipped << " skipped\n";
    }
    const Totals sum = totals(checks);
    out << plural(static_cast<int>(checks.size()), "file", "files")
        << " checked: " << plural(sum.loaded, "function", "functions") << " loaded, " << sum.skipped
        << " skipped, " << plural(sum.rejected, "file", "files") << " rejected\n";
}

nlohmann::ordered_json checksToJson(const std::vector<FileCheck>& checks) {
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    for (const auto& check : checks) {
        files.push_back({{"file", check.file},
                         {"loaded", check.loaded},
                         {"skipped", check.skipped},
                         {"rejected", check.rejected},
                         {"transcript", transcriptToJson(check.transcript, true)},
                         {"notes", notesToJson(check.notes)}});
    }
    const Totals sum = totals(checks);
    return {{"files", std::move(files)},
            {"loaded", sum.loaded},
            {"skipped", sum.skipped},
            {"rejected", sum.rejected}};
}

}  // namespace kelvarin::cli
