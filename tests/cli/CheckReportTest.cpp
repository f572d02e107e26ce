// Counting a package check from what its import showed, and the printed summary.
#include <gtest/gtest.h>

#include <sstream>

#include "frontends/cli/commands/CheckReport.h"

namespace kelvarin::cli {
namespace {

// Turns recorded import messages into per-file counts and checks both the counts and the printed
// report. The two helpers build the boxes an import leaves behind: a skip-or-stop prompt at a
// chosen line, and the closing box with its two totals. A test records them in a Transcript and
// passes it to summariseCheck with a flag saying whether the import succeeded. The resulting
// FileCheck is then compared directly or handed to the printing and JSON functions. Record order
// matters, because the expected output lists the messages in that order.
MessageRecord prompt(int32_t line) {
    return {u"PDS parsing error",
            u"Bad type.\r\n\r\nClick OK to skip this function and continue parsing, or Cancel to "
            u"terminate parsing.",
            MsgButtons::OkCancel,
            MsgIcon::Exclamation,
            MsgAnswer::Ok,
            line};
}

MessageRecord results(int loaded, int skipped) {
    return {u"Load PDS results",
            u"Number of functions loaded: " + decimalText(loaded) +
                u"\r\nNumber of functions skipped: " + decimalText(skipped),
            MsgButtons::Ok,
            MsgIcon::Information,
            MsgAnswer::Ok,
            40};
}

TEST(CheckReport, CountsComeFromTheResultsBoxOrThePrompts) {
    struct Row {
        const char* name;
        std::vector<MessageRecord> messages;
        bool imported;
        int loaded;
        int skipped;
        bool rejected;
    };
    // A results box decides both counts; without one, loaded is 0 and the OK/Cancel prompts are
    // counted, so prompts at 7 and 12 give 2 skipped. A failed import alone is no rejection:
    // totals of 0 and 0 are accepted, but 2 loaded with nothing imported is rejected.
    const Row rows[] = {
        {"clean", {results(3, 0)}, true, 3, 0, false},
        {"skipped", {prompt(7), prompt(9), results(1, 2)}, true, 1, 2, false},
        {"nothing to load", {results(0, 0)}, false, 0, 0, false},
        {"all skipped", {prompt(7), results(0, 1)}, false, 0, 1, false},
        {"not found", {{u"Kelvarin", u"File 'x.pds' not found."}}, false, 0, 0, true},
        {"stopped by an error", {prompt(7), prompt(12)}, false, 0, 2, true},
        {"not well-formed",
         {{u"PDS parsing error", u"XML parse error: Error #: 9", MsgButtons::Ok,
           MsgIcon::Exclamation, MsgAnswer::Ok, 3}},
         false,
         0,
         0,
         true},
        {"loaded but not written", {results(2, 0)}, false, 2, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Transcript transcript;
        // Every row starts with a file dialog, so the counting must pass over records that are not
        // messages.
        transcript.record(FileDialogRecord{u"Select PDS file", u"PDS Files (*.pds)|*.pds|", u"x"});
        for (const auto& message : row.messages)
            transcript.record(message);
        const FileCheck check = summariseCheck("x.pds", transcript, row.imported);
        EXPECT_EQ(check.loaded, row.loaded);
        EXPECT_EQ(check.skipped, row.skipped);
        EXPECT_EQ(check.rejected, row.rejected);
        // A file can fail without being rejected: "all skipped" has rejected false but one skipped
        // function. "nothing to load" passes with no function loaded.
        EXPECT_EQ(checksPassed({check}), row.skipped == 0 && !row.rejected);
    }
}

TEST(CheckReport, PrintsMessagesOnTheirLinesThenTheSummary) {
    Transcript first;
    first.record(prompt(7));
    first.record(results(1, 1));
    Transcript second;
    second.record(MessageRecord{u"Kelvarin", u"File 'b.pds' not found."});
    const std::vector<FileCheck> checks{summariseCheck("a.pds", first, true),
                                        summariseCheck("b.pds", second, false)};
    std::ostringstream out;
    for (const auto& check : checks)
        printCheckMessages(out, check);
    printCheckSummary(out, checks, "de-DE");
    // The prompt's reason without its closing sentence, which the JSON keeps.
    EXPECT_EQ(out.str(),
              "a.pds:7: Bad type.\n"
              "a.pds:40: Number of functions loaded: 1 / Number of functions skipped: 1\n"
              "b.pds:0: File 'b.pds' not found.\n"
              "a.pds: 1 loaded, 1 skipped\n"
              "b.pds: rejected, 0 loaded, 0 skipped\n"
              "2 files checked under de-DE: 1 function loaded, 1 skipped, 1 file rejected\n");

    const auto json = checksToJson(checks, "de-DE");
    EXPECT_EQ(json["files"][0]["transcript"][0]["line"], 7);
    EXPECT_EQ(json["files"][0]["transcript"][0]["text"],
              "Bad type.\r\n\r\nClick OK to skip this function and continue parsing, or Cancel to "
              "terminate parsing.");
    EXPECT_EQ(json["locale"], "de-DE");
    // This total counts files, here b.pds alone, while "skipped" counts functions.
    EXPECT_EQ(json["rejected"], 1);
    EXPECT_EQ(json["skipped"], 1);
}

// A note on where the reader stops the file comes before the reader's message at its line; the
// other notes of an object follow its messages.
TEST(CheckReport, AStopNoteComesBeforeTheMessageAtItsLine) {
    Transcript transcript;
    transcript.record(prompt(5));
    transcript.record(MessageRecord{u"Error in ParseDataObjType", u"0x9: Subscript out of range",
                                    MsgButtons::Ok, MsgIcon::Exclamation, MsgAnswer::Ok, 12});
    FileCheck check = summariseCheck("a.pds", transcript, false);
    check.notes.objectLines = {2, 10};
    // "surplus" is listed before "stops here" but printed after it: the true flag, not the list
    // order, moves a note ahead of the message at its line.
    check.notes.notes = {{5, u"after the prompt", false, {}, {}},
                         {12, u"surplus", false, {}, {}},
                         {12, u"stops here", true, {}, u"would stop here"}};
    std::ostringstream out;
    printCheckMessages(out, check);
    EXPECT_EQ(out.str(),
              "a.pds:5: Bad type.\n"
              "a.pds:5: note: after the prompt\n"
              "a.pds:12: note: stops here\n"
              "a.pds:12: 0x9: Subscript out of range\n"
              "a.pds:12: note: surplus\n");
}

}  // namespace
}  // namespace kelvarin::cli
