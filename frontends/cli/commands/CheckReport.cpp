// Counting, printing and serialising the check results.
#include "frontends/cli/commands/CheckReport.h"

#include <algorithm>
#include <optional>

#include "frontends/cli/console/PrintableText.h"
#include "frontends/cli/console/ReadableOutput.h"
#include "model/SkipPrompt.h"
#include "pdsformat/Messages.h"
#include "platform/ErrorReport.h"

namespace kelvarin::cli {
namespace {

// Turns a transcript of shown boxes into counts and a verdict for each file, then renders the
// results as text or JSON. summariseCheck builds the FileCheck; addSchemaFaults may then add notes
// to it, keeping them in the line order that printCheckMessages relies on. checksPassed, the
// summary and the JSON add up the files through the same helper, so their figures agree. Notes do
// not enter checksPassed, so a strict caller has to ask anyNotes as well.
struct Totals {
    int loaded = 0;
    int skipped = 0;
    int rejected = 0;
};

// loaded and skipped add up functions, rejected adds up files: a file with 3 loaded and 1 skipped
// beside a rejected one with 2 skipped gives 3, 3 and 1.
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
    // Made an array explicitly, because a default json value is null and a file without notes has
    // to give [].
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const pds::PackageNote& note : notes.notes) {
        nlohmann::ordered_json item = {{"line", note.line}, {"text", toUtf8(note.text)}};
        // The key is left out when there are no readings, so a consumer has to treat it as
        // optional.
        if (!note.readings.empty()) {
            nlohmann::ordered_json readings = nlohmann::ordered_json::array();
            for (const pds::LocaleReading& reading : note.readings) {
                readings.push_back(
                    {{"locale", reading.locale},
                     {"value", reading.value ? nlohmann::ordered_json(toUtf8(*reading.value))
                                             : nlohmann::ordered_json(nullptr)},
                     {"neutral", reading.value ? nlohmann::ordered_json(toUtf8(reading.neutral))
                                               : nlohmann::ordered_json(nullptr)}});
            }
            item["readings"] = std::move(readings);
        }
        list.push_back(std::move(item));
    }
    return list;
}

}  // namespace

// The results box outranks the prompts: two prompts and a box saying 5 loaded, 2 skipped give 5
// and 2, while two prompts without a box give 0 loaded, 2 skipped and rejected.
FileCheck summariseCheck(std::string file, Transcript transcript, bool imported) {
    FileCheck check;
    check.file = std::move(file);
    check.transcript = std::move(transcript);
    int prompts = 0;
    // Empty until a results box is seen, which keeps "no box" apart from a box that reports zeros.
    std::optional<pds::LoadCounts> counts;
    const Text resultsTitle = pds::messageText(pds::Message::kLoadResultsTitle);
    // Reads the member, since the parameter has already been moved from.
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
    // A failed import matters only when something loaded: a box with 0 loaded and 3 skipped is not
    // rejected, though its skips still fail checksPassed.
    check.rejected = !counts || (check.loaded > 0 && !imported);
    return check;
}

// Matched by prefix, since the title goes on after the common words. Lines stay in transcript
// order and repeats are kept.
std::vector<int32_t> errorReportLines(const Transcript& transcript) {
    std::vector<int32_t> lines;
    for (const auto& entry : transcript.entries()) {
        const auto* message = std::get_if<MessageRecord>(&entry);
        if (message && message->title.starts_with(kErrorReportTitle))
            lines.push_back(message->sourceLine);
    }
    return lines;
}

void addSchemaFaults(FileCheck& check, const std::vector<SchemaFault>& faults) {
    std::vector<pds::PackageNote>& notes = check.notes.notes;
    for (const SchemaFault& fault : faults)
        notes.push_back({fault.line, u"schema: " + fault.message, false, {}, {}});
    // The faults were appended last, so the stable sort puts them after the notes already standing
    // at the same line.
    std::stable_sort(
        notes.begin(), notes.end(),
        [](const pds::PackageNote& a, const pds::PackageNote& b) { return a.line < b.line; });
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
    const std::vector<pds::PackageNote>& notes = check.notes.notes;
    const auto print = [&](const pds::PackageNote& note) {
        out << printable(check.file) << ":" << note.line
            << ": note: " << printable(toUtf8(note.text)) << "\n";
    };
    // Two walks over the notes in line order: the usual ones after their object's messages, the
    // early ones before the first message at or past their line.
    std::size_t late = 0;
    // Each kind has its own index, so a usual note that still has to wait does not hold back an
    // early one further down.
    std::size_t early = 0;
    const auto flush = [&](std::size_t object, int32_t line) {
        const auto skipTo = [&](std::size_t& at, bool beforeMessages) {
            while (at < notes.size() && notes[at].beforeMessages != beforeMessages)
                ++at;
        };
        for (;;) {
            skipTo(early, true);
            skipTo(late, false);
            const bool earlyDue =
                early < notes.size() &&
                (objectOf(notes[early].line) < object ||
                 (objectOf(notes[early].line) == object && notes[early].line <= line));
            const bool lateDue = late < notes.size() && objectOf(notes[late].line) < object;
            if (!earlyDue && !lateDue)
                break;
            // When both are due, the lower index goes first, which keeps line order. The two
            // indexes stop at different kinds of note, so no note is printed twice.
            print(notes[earlyDue && (!lateDue || early < late) ? early++ : late++]);
        }
    };
    for (const auto& entry : check.transcript.entries()) {
        if (const auto* message = std::get_if<MessageRecord>(&entry)) {
            const int32_t line = message->sourceLine;
            flush(objectOf(line), line == 0 ? INT32_MAX : line);
            // A view, so cutting the closing sentence leaves the stored transcript whole for
            // checksToJson.
            TextView text = message->text;
            if (message->title == kSkipPromptTitle)
                removeSkipPromptClosing(text);
            out << printable(check.file) << ":" << line << ": " << oneLine(Text(text)) << "\n";
        }
    }
    flush(starts.size() + 2, INT32_MAX);
}

void printCheckSummary(std::ostream& out, const std::vector<FileCheck>& checks,
                       const std::string& locale, bool strict) {
    for (const auto& check : checks) {
        out << printable(check.file) << ": " << (check.rejected ? "rejected, " : "") << check.loaded
            << " loaded, " << check.skipped << " skipped\n";
    }
    const Totals sum = totals(checks);
    out << plural(static_cast<int>(checks.size()), "file", "files") << " checked under "
        << printable(locale) << ": " << plural(sum.loaded, "function", "functions") << " loaded, "
        << sum.skipped << " skipped, " << plural(sum.rejected, "file", "files") << " rejected";
    // Strictness only adds the note count to this line; the counts before it stay the same.
    if (strict) {
        std::size_t notes = 0;
        for (const auto& check : checks)
            notes += check.notes.notes.size();
        out << ", " << plural(static_cast<int>(notes), "note", "notes") << " (--strict)";
    }
    out << "\n";
}

bool anyNotes(const std::vector<FileCheck>& checks) {
    return std::any_of(checks.begin(), checks.end(),
                       [](const FileCheck& c) { return !c.notes.notes.empty(); });
}

// The outer "rejected" is a number of files, while the one inside each file is a boolean.
nlohmann::ordered_json checksToJson(const std::vector<FileCheck>& checks,
                                    const std::string& locale) {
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
    // A braced list of pairs that each start with a string becomes a JSON object, and ordered_json
    // keeps the keys in the order written here.
    return {{"files", std::move(files)},
            {"loaded", sum.loaded},
            {"skipped", sum.skipped},
            {"rejected", sum.rejected},
            {"locale", locale}};
}

}  // namespace kelvarin::cli
