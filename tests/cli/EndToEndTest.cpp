// The kelvarin binary driven as host tools and build pipelines drive it: commands, exit statuses,
// the JSON contract and the errors of its inputs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/cli/RunKelvarin.h"

namespace kelvarin::cli::test {
namespace {

using Json = nlohmann::ordered_json;

// A package with one good function and one whose parameter type is not supported.
constexpr char kPackage[] = R"(<?xml version="1.0"?>
<QORPACKAGE>
  <QOROBJECT TYPE="Function" NAME="MovingSum" DESCRIPTION="Sum over a window">
    <FUNCTIONDEF A_TYPE="1" ISORDERSIG="true" INPARAMETERCOUNT="2" OUTPARAMETERCOUNT="1"/>
    <PARAMETERTYPE INDEX="1" NAME="Values" TYPE="2" INPARAMETER="true"/>
    <PARAMETERTYPE INDEX="2" NAME="Window" TYPE="1" INPARAMETER="true"/>
    <PARAMETERTYPE INDEX="1" NAME="Result" TYPE="2" INPARAMETER="false"/>
    <FUNC_PROPERTYSET>
      <FUNC_PROPERTY NAME="Threshold" TYPE="double" DEFAULT="0" DESCRIPTION="Lower bound"/>
    </FUNC_PROPERTYSET>
  </QOROBJECT>
  <QOROBJECT TYPE="Function" NAME="Broken" DESCRIPTION="Bad parameter type">
    <FUNCTIONDEF A_TYPE="2" INPARAMETERCOUNT="1" OUTPARAMETERCOUNT="1"/>
    <PARAMETERTYPE INDEX="1" NAME="x" TYPE="7" INPARAMETER="true"/>
    <PARAMETERTYPE INDEX="1" NAME="y" TYPE="1" INPARAMETER="false"/>
  </QOROBJECT>
</QORPACKAGE>
)";

// Every value type of the contract, with texts that keep their line breaks.
constexpr char kAllTypes[] = R"({"dictionary": [
  {"key": "Nothing", "type": "empty", "value": null},
  {"key": "Small", "type": "i2", "value": -32768},
  {"key": "Large", "type": "i4", "value": 2147483647},
  {"key": "Real", "type": "r8", "value": 0.1},
  {"key": "Flag", "type": "bool", "value": false},
  {"key": "Text", "type": "bstr", "value": "a\r\nb\rc\n\u00e9\ud83d\ude00 \"q\""},
  {"key": "When", "type": "date", "value": "2001-01-25T08:30:00"},
  {"key": "Before1900", "type": "date", "value": "1765-04-24T05:45:36"}
]})";

// Json::parse throws on text that is not JSON, so a run that printed nothing or plain text fails
// its test here instead of comparing against an empty value.
Json parsed(const RunResult& run) {
    return Json::parse(run.out);
}

// Binary mode keeps every byte as stored. A file that cannot be opened gives an empty string,
// which Json::parse then refuses.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The record of a package dialog closed without a choice, marked by the empty result. The members
// stand in printed order, because comparing ordered JSON objects depends on it.
Json cancelledPdsDialog() {
    return Json{{"kind", "file-dialog"},
                {"title", "Select PDS file"},
                {"filter", "PDS Files (*.pds)|*.pds|"},
                {"result", ""}};
}

TEST(EndToEnd, VersionComesFromTheProject) {
    const RunResult run = runKelvarin({"--version"});
    EXPECT_EQ(run.status, 0);
    // The version macro is a string literal that the compiler joins to its neighbours, so the
    // expected text follows the build's own setting.
    EXPECT_EQ(run.out, "kelvarin " KELVARIN_PROJECT_VERSION "\n");
}

TEST(EndToEnd, EveryValueTypeRoundTripsThroughTheJsonContract) {
    const std::string dict = writeTempFile("all-types.json", kAllTypes);
    // No FILE and no screen: the file dialog is cancelled and the dictionary stays as it was.
    const RunResult run = runKelvarin({"import", "--dict", dict, "--json"});
    // Status 1 means that the command ran but did not end with OK. Its output is still complete
    // JSON, unlike with status 2, where standard output stays empty.
    EXPECT_EQ(run.status, 1) << run.err;
    const Json out = parsed(run);
    // The order of the top-level members is checked too: the transcript comes first.
    EXPECT_EQ(out.begin().key(), "transcript");
    // The written dictionary is compared with the parsed input, so types, values and entry order
    // must all survive one trip through the program.
    EXPECT_EQ(out["dictionary"], Json::parse(kAllTypes)["dictionary"]);
    EXPECT_EQ(out["transcript"], Json::array({cancelledPdsDialog()}));
}

TEST(EndToEnd, TheExitStatusFollowsTheOkKeyThatThisRunWrote) {
    // An earlier run's output fed back: its "OK" is no result of this run.
    const std::string stale = writeTempFile(
        "has-ok.json", R"({"dictionary": [{"key": "Marker", "type": "bstr", "value": "kept"},
                                          {"key": "OK", "type": "bstr", "value": "OK"}]})");
    const std::string package = writeTempFile("stale-ok.pds", kPackage);
    struct Row {
        const char* name;
        std::vector<std::string> args;
        int status;
    };
    // Four of the six rows feed in a dictionary that already holds "OK" and must still end with 1.
    // Only the last row loads a function, after its prompt is answered with ok, and so ends with
    // 0.
    const Row rows[] = {
        {"import without a dictionary, cancelled", {"import"}, 1},
        {"import cancelled in the file dialog", {"import", "--dict", stale}, 1},
        {"import of a missing file", {"import", package + ".none", "--dict", stale}, 1},
        {"import cancelled at a prompt",
         {"import", package, "--dict", stale, "--answers", "cancel"},
         1},
        {"edit closed without OK", {"edit", "--dict", stale}, 1},
        {"import that loads", {"import", package, "--dict", stale, "--answers", "ok"}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args = row.args;
        args.push_back("--json");
        const RunResult run = runKelvarin(args);
        EXPECT_EQ(run.status, row.status) << run.err;
        const Json out = parsed(run);
        const Json& dictionary = out["dictionary"];
        // Looks for the key in any position, so an old "OK" left anywhere in the output would be
        // noticed.
        const bool bOk = std::any_of(dictionary.begin(), dictionary.end(),
                                     [](const Json& item) { return item["key"] == "OK"; });
        EXPECT_EQ(bOk, row.status == 0) << dictionary.dump();
        // The first row has a single argument and therefore no input dictionary, which leaves no
        // Marker entry to look for.
        if (row.status != 0 && row.args.size() > 1) {
            EXPECT_EQ(dictionary.front(),
                      (Json{{"key", "Marker"}, {"type", "bstr"}, {"value", "kept"}}))
                << "the rest of the input is kept";
        }
    }
}

TEST(EndToEnd, ReadableOutputShowsTheTranscriptThenTheDictionary) {
    const std::string dict = writeTempFile(
        "readable.json", R"({"dictionary": [{"key": "FuncName", "type": "bstr", "value": "Sum"},
                             {"key": "RepCnt", "type": "i2", "value": 2}]})");
    // Without --json the same run prints text: the cancelled dialog first, then the unchanged
    // dictionary.
    const RunResult run = runKelvarin({"import", "--dict", dict});
    EXPECT_EQ(run.out,
              "== file dialog \"Select PDS file\" (PDS Files (*.pds)|*.pds|): cancelled\n"
              "dictionary (2 items):\n"
              "  FuncName (bstr) = \"Sum\"\n"
              "  RepCnt (i2) = 2\n");
}

TEST(EndToEnd, ImportAnswersTheBoxesInOrder) {
    const std::string package = writeTempFile("two.pds", kPackage);
    struct Row {
        const char* name;
        std::vector<std::string> extra;
        int status;
        const char* answer;
    };
    // Skipping a bad function does not fail the import: with MovingSum loaded and Broken skipped,
    // the status is 0. Cancel at the same prompt gives 1, although MovingSum comes earlier in the
    // package. The last row passes no answers and relies on the OK given when there is no
    // terminal.
    const Row rows[] = {
        {"OK skips the bad function", {"--answers", "ok"}, 0, "ok"},
        {"Cancel stops the import", {"--answers", "cancel"}, 1, "cancel"},
        {"no answers and no terminal: OK", {}, 0, "ok"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args{"import", package, "--json"};
        args.insert(args.end(), row.extra.begin(), row.extra.end());
        const RunResult run = runKelvarin(args);
        EXPECT_EQ(run.status, row.status) << run.err;
        const Json out = parsed(run);
        const Json& transcript = out["transcript"];
        // The checks below index the transcript directly, so the test has to stop here if the
        // entries are missing.
        ASSERT_GE(transcript.size(), 2u) << out.dump(2);
        EXPECT_EQ(transcript[0]["kind"], "file-dialog");
        // A file named on the command line still appears as the result of the file dialog, as if
        // it had been chosen there.
        EXPECT_EQ(transcript[0]["result"], package);
        EXPECT_EQ(transcript[1]["title"], "PDS parsing error");
        EXPECT_EQ(transcript[1]["buttons"], "okcancel");
        EXPECT_EQ(transcript[1]["icon"], "exclamation");
        EXPECT_EQ(transcript[1]["answer"], row.answer);
        const bool loaded = row.status == 0;
        // A finished import leaves three records: the dialog, the prompt and the results box. A
        // cancelled one ends at the prompt, so it leaves two.
        EXPECT_EQ(transcript.size(), loaded ? 3u : 2u);
        if (loaded) {
            EXPECT_EQ(transcript[2], (Json{{"kind", "message"},
                                           {"title", "Load PDS results"},
                                           {"text",
                                            "Number of functions loaded: 1\r\n"
                                            "Number of functions skipped: 1"},
                                           {"buttons", "ok"},
                                           {"icon", "information"},
                                           {"answer", "ok"}}));
            // Functions are numbered among the keys from 1, so the first imported name is stored
            // as FuncName1.
            EXPECT_EQ(out["dictionary"].front(),
                      (Json{{"key", "FuncName1"}, {"type", "bstr"}, {"value", "MovingSum"}}));
            // OK is the last key in the result, after the imported function's data.
            EXPECT_EQ(out["dictionary"].back(),
                      (Json{{"key", "OK"}, {"type", "bstr"}, {"value", "OK"}}));
        } else {
            // Nothing imported; the name check read "FuncCount", so it is there, empty.
            EXPECT_EQ(out["dictionary"],
                      Json::array({{{"key", "FuncCount"}, {"type", "empty"}, {"value", nullptr}}}));
        }
    }
}

TEST(EndToEnd, CheckPrintsEachMessageOnItsLineThenTheSummary) {
    const std::string package = writeTempFile("check.pds", kPackage);
    // Adding a suffix to a path that was just created gives a name in the same place that no file
    // should have.
    const std::string missing = writeTempFile("gone.pds", "") + ".missing";
    const RunResult run = runKelvarin({"check", package, missing});
    // One loaded function is not enough for check to pass, since the other was skipped and the
    // second file is missing.
    EXPECT_EQ(run.status, 1) << run.err;
    const std::string prompt = package + ":14: ";  // the PARAMETERTYPE with the unsupported TYPE
    EXPECT_EQ(run.out.substr(0, prompt.size()), prompt) << run.out;
    // The prompt's reason alone: its skip-or-stop sentence says nothing to a pipeline.
    EXPECT_NE(run.out.find("of parameter 'x'.\n"), std::string::npos) << run.out;
    // This phrase belongs to the part of the prompt that the report leaves out, so it must appear
    // nowhere in the output.
    EXPECT_EQ(run.out.find("Click OK"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(missing + ":0: File '" + missing + "' not found.\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(package + ": 1 loaded, 1 skipped\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(missing + ": rejected, 0 loaded, 0 skipped\n"), std::string::npos);
    // The process locale, whichever the test runs under.
    EXPECT_NE(run.out.find("2 files checked under "), std::string::npos) << run.out;
    // The totals add up both files: one loaded and one skipped from the first, nothing but the
    // rejection from the missing one.
    EXPECT_NE(run.out.find(": 1 function loaded, 1 skipped, 1 file rejected\n"), std::string::npos)
        << run.out;
}

TEST(EndToEnd, ReadableOutputShowsControlCharactersEscaped) {
    // A parse error quotes its source line, which here would set the terminal's title.
    const std::string hostile = "<QORPACKAGE>\x1b]0;PWNED\x07\n</QORPACKAGE>\n";
    const std::string package = writeTempFile("title.pds", hostile);
    // Here the file name itself carries the escape sequence, so the name must be escaped as well
    // wherever it is printed.
    const std::string named = writeTempFile("t\x1b[2J.pds", hostile);
    const std::string dict = writeTempFile(
        "control-key.json",
        R"({"dictionary": [{"key": "\u001b[2J\u009b", "type": "bstr", "value": "x"}]})");
    // A C1 control (U+0085, U+009B) and a bidirectional one (U+202E, U+2066) each.
    const std::string dictValue = writeTempFile(
        "control-value.json",
        R"({"dictionary": [{"key": "k", "type": "bstr", "value": "a\u0085\u202eb"}]})");
    // The script puts controls into two places that a dump shows: a text box, and a grid cell
    // filled through the in-cell editor. Key 13 commits the cell before the dump is taken.
    const std::string editing = writeTempFile("controls.txt",
                                              "type txtFuncName A\u0085\u202eB\n"
                                              "click cmdAddParam\n"
                                              "type edtGrid x\u009b\u2066y\n"
                                              "key 13\n"
                                              "dump\n");
    // The length is passed because the text contains a NUL, at which the string would otherwise
    // end. The 7 covers "bo", the NUL, "gus" and the line end.
    const std::string withNul = writeTempFile("nul.txt", std::string("bo\0gus\n", 7));
    // Adds an object with an odd TYPE just before the closing tag, which keeps the package well
    // formed and makes check print a note quoting that TYPE.
    const std::string noted = writeTempFile(
        "noted.pds", std::string(kPackage).insert(std::string(kPackage).find("</QORPACKAGE>"),
                                                  "<QOROBJECT TYPE=\"\u202eF\u0085\"/>"));
    const std::string functionDict = KELVARIN_SOURCE_DIR "/examples/dictionaries/new-function.json";
    struct Row {
        const char* name;
        std::vector<std::string> args;
        std::string shown;
        // Defaults to false so that rows may leave it out; the usage error sets it, because its
        // text goes to standard error.
        bool onStandardError = false;
    };
    // Each row sends controls through a different route to the output, and holds the escaped form
    // that must appear there.
    const Row rows[] = {
        {"check", {"check", package}, "\\u001b]0;PWNED\\u0007"},
        {"import", {"import", package}, "\\u001b]0;PWNED\\u0007"},
        {"a checked file's name", {"check", named}, "t\\u001b[2J.pds:"},
        {"a key of the dictionary", {"import", "--dict", dict}, "  \\u001b[2J\\u009b (bstr)"},
        {"a value of the dictionary", {"import", "--dict", dictValue}, "= \"a\\u0085\\u202eb\""},
        {"a text box in a dump",
         {"edit", "--dict", functionDict, "--script", editing},
         "txtFuncName 1320,360 2175x315 text \"A\\u0085\\u202eB\""},
        {"a grid cell in a dump",
         {"edit", "--dict", functionDict, "--script", editing},
         "| x\\u009b\\u2066y |"},
        {"a note of check", {"check", noted}, "TYPE=\"\\u202eF\\u0085\""},
        {"a usage error that quotes a NUL",
         {"edit", "--script", withNul},
         "unknown action \"bo\\u0000gus\" (expected click",
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const RunResult run = runKelvarin(row.args);
        const std::string& shown = row.onStandardError ? run.err : run.out;
        EXPECT_NE(shown.find(row.shown), std::string::npos) << shown;
        // The line end is the one control character allowed through. The cast matters where char
        // is signed: a UTF-8 byte such as 0xC2 would be negative there and would wrongly count as
        // below 0x20.
        const bool bRaw = std::any_of(shown.begin(), shown.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return (byte < 0x20 && c != '\n') || byte == 0x7f;
        });
        EXPECT_FALSE(bRaw) << shown;
        // The byte test above cannot see these four, since each is made up of UTF-8 bytes of 0x80
        // and higher, so they are searched for as whole sequences.
        for (const char* raw : {"\u0085", "\u009b", "\u202e", "\u2066"})
            EXPECT_EQ(shown.find(raw), std::string::npos) << "a control went out raw: " << shown;
    }
}

TEST(EndToEnd, CheckPassesACleanPackageAndReportsJson) {
    // Cuts the shared package off just before the Broken object and closes the root element again,
    // which leaves MovingSum as its only function.
    const std::string clean = writeTempFile(
        "clean.pds",
        std::string(kPackage).substr(0, std::string(kPackage).find("  <QOROBJECT TYPE=\"Function\" "
                                                                   "NAME=\"Broken\"")) +
            "</QORPACKAGE>\n");
    EXPECT_EQ(runKelvarin({"check", clean}).status, 0);

    const RunResult run = runKelvarin({"check", clean, "--json"});
    EXPECT_EQ(run.status, 0);
    const Json out = parsed(run);
    EXPECT_EQ(out["loaded"], 1);
    EXPECT_EQ(out["skipped"], 0);
    EXPECT_EQ(out["rejected"], 0);
    ASSERT_EQ(out["files"].size(), 1u);
    const Json& file = out["files"][0];
    EXPECT_EQ(file["file"], clean);
    EXPECT_EQ(file["rejected"], false);
    ASSERT_FALSE(file["transcript"].empty());
    // The results box comes last in the transcript, so the last record is the one to look at.
    const Json& summary = file["transcript"].back();
    EXPECT_EQ(summary["title"], "Load PDS results");
    // The check command includes source lines in its JSON, whereas the exact comparison in the
    // import test has no "line" member.
    EXPECT_TRUE(summary.contains("line"));
}

TEST(EndToEnd, TheShippedDictionariesRead) {
    for (const char* name :
         {"new-function.json", "existing-r-function.json", "package-names.json"}) {
        SCOPED_TRACE(name);
        const std::string path = std::string(KELVARIN_SOURCE_DIR "/examples/dictionaries/") + name;
        const RunResult run = runKelvarin({"import", "--dict", path, "--json"});
        // No package is named, so the dialog is cancelled and the status is 1 even though the
        // dictionary was read without error.
        EXPECT_EQ(run.status, 1) << run.err;
        // Since the import changes nothing, the printed dictionary must equal the shipped file
        // entry by entry.
        EXPECT_EQ(parsed(run)["dictionary"], Json::parse(readFile(path))["dictionary"]);
    }
}

// The example of docs/host.md: a new function with one input and its output, committed.
constexpr char kRunningSum[] = R"(type txtFuncName RunningSum
type txtFuncDesc Adds the values seen so far
click cmdAddParam      # param1, an input; the name editor opens over its cell
type edtGrid values
key 13                 # Enter commits the name
click cmdAddParam      # param2
click grdParams 2 4    # its Input/Output cell: the list editor opens
pick cbGrid 1          # Output
dump
click OKButton
)";

const std::string kNewFunction = KELVARIN_SOURCE_DIR "/examples/dictionaries/new-function.json";
const std::string kRFunction =
    KELVARIN_SOURCE_DIR "/examples/dictionaries/existing-r-function.json";

// Builds one dictionary entry with its members in printed order, which the comparison of ordered
// JSON objects needs. The value is taken by copy and moved into place.
Json item(const char* key, const char* type, Json value) {
    return Json{{"key", key}, {"type", type}, {"value", std::move(value)}};
}

TEST(EndToEnd, EditRunsTheScriptAndCommits) {
    const std::string script = writeTempFile("running-sum.txt", kRunningSum);
    const RunResult run =
        runKelvarin({"edit", "--dict", kNewFunction, "--script", script, "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    const Json out = parsed(run);
    // The dump is the only record, so the commit must have shown no message box. The test stops
    // otherwise, because the state is read by index below.
    ASSERT_EQ(out["transcript"].size(), 1u) << out.dump(2);
    const Json& state = out["transcript"][0];
    EXPECT_EQ(state["kind"], "state");
    EXPECT_EQ(state["caption"], "Add Function");
    // The dump runs after the pick and before OK is clicked, so the list editor still has the
    // focus.
    EXPECT_EQ(state["focus"], "cbGrid");
    EXPECT_EQ(state["controls"]["cbGrid"]["list"], Json::array({"Input", "Output"}));
    // Enter has already committed the name typed for the first parameter, so the text editor is
    // hidden again.
    EXPECT_EQ(state["controls"]["edtGrid"]["visible"], false);
    // Index 1 is the first parameter's row, just as "click grdParams 2 4" in the script reaches
    // the second one. Its name was replaced by "values" and its last column was left at Input.
    EXPECT_EQ(state["grids"]["grdParams"]["cells"][1],
              Json::array({"", "values", "Scalar", "numeric", "Input"}));
    EXPECT_EQ(state["grids"]["grdParams"]["bold"], Json::array({Json::array({2, 0})}));
    const Json& dictionary = out["dictionary"];
    EXPECT_EQ(dictionary.front(), item("FuncName", "bstr", "RunningSum"));
    // The script picks entry 1 of the list Input, Output for the second parameter, and the number
    // 1 is what gets stored. No Enter follows the pick, so clicking OK must also take over the
    // open list editor's choice.
    EXPECT_NE(std::find(dictionary.begin(), dictionary.end(), item("IOType2", "i4", 1)),
              dictionary.end());
    EXPECT_EQ(dictionary.back(), item("OK", "bstr", "OK"));
}

TEST(EndToEnd, OkEndsWhenTheHostListsTheLargestFunctionCount) {
    // 32767 is the largest value an i2 can hold, so a counter of that type cannot step past it.
    // The run has to finish with OK despite such a count.
    const std::string dict = writeTempFile(
        "func-count-32767.json", R"({"dictionary":[{"key":"Operation","type":"i2","value":0},)"
                                 R"({"key":"FuncCount","type":"i2","value":32767}]})");
    const RunResult run = runKelvarin(
        {"edit", "--dict", dict, "--script", writeTempFile("sum.txt", kRunningSum), "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(parsed(run)["dictionary"].back(), item("OK", "bstr", "OK"));
}

TEST(EndToEnd, EveryLineEndRunsTheSameScript) {
    const auto runWith = [](const char* name, const std::string& lineEnd) {
        std::string script = kRunningSum;
        // The search resumes behind the inserted line end. Starting again at the same position
        // would find the "\n" inside a new "\r\n" and repeat without end.
        for (std::size_t at = script.find('\n'); at != std::string::npos;
             at = script.find('\n', at + lineEnd.size())) {
            script.replace(at, 1, lineEnd);
        }
        return runKelvarin(
            {"edit", "--dict", kNewFunction, "--script", writeTempFile(name, script), "--json"});
    };
    const RunResult lf = runWith("lf.txt", "\n");
    // The LF run is the yardstick for the other two, so there is no point in comparing them if it
    // failed.
    ASSERT_EQ(lf.status, 0) << lf.err;
    for (const char* lineEnd : {"\r\n", "\r"}) {
        // For "\r" the character at index 1 is the terminating NUL, which counts as false; for
        // "\r\n" it is the line feed.
        SCOPED_TRACE(lineEnd[1] ? "CR LF" : "CR");
        const RunResult run = runWith(lineEnd[1] ? "crlf.txt" : "cr.txt", lineEnd);
        EXPECT_EQ(run.status, 0) << run.err;
        // The whole output must match byte for byte, including the dumped state, so no stray CR
        // may end up in a typed text.
        EXPECT_EQ(run.out, lf.out);
    }
}

TEST(EndToEnd, AScriptThatLeavesTheEditorOpenEndsByTheCloseBox) {
    // The script types a new name but neither clicks OK nor closes the form, so the change is
    // dropped when the run ends.
    const std::string script = writeTempFile("leave-open.txt", "type txtFuncName Renamed\n");
    const RunResult run = runKelvarin({"edit", "--dict", kRFunction, "--script", script, "--json"});
    EXPECT_EQ(run.status, 1) << run.err;
    // Nothing written: the host's keys are all still there as they were.
    EXPECT_EQ(parsed(run)["dictionary"], Json::parse(readFile(kRFunction))["dictionary"]);
}

TEST(EndToEnd, EditRecordsHelpAndFileDialogs) {
    // An empty file is enough here, as the run records only the file's path and the topic number.
    const std::string help = writeTempFile("FunctionPluginHelp.chm", "");
    // Keeps the trailing slash, so that the root followed by the file name gives back the help
    // path.
    const std::string root = help.substr(0, help.rfind('/') + 1);
    // The file action comes before the click that opens the dialog, because the choice has to be
    // queued by the time it is asked for.
    const std::string script = writeTempFile(
        "r-mode.txt",
        "click cmdHelp\nfile /scripts/smooth.R\nclick cbxRFunc\nclick CancelButton\n");
    const RunResult run =
        runKelvarin({"--root", root, "edit", "--dict", kNewFunction, "--script", script, "--json"});
    EXPECT_EQ(run.status, 1) << run.err;
    const Json out = parsed(run);
    const Json& transcript = out["transcript"];
    // Only the first two records are checked, so the test allows for more behind them but must not
    // index past the end.
    ASSERT_GE(transcript.size(), 2u);
    EXPECT_EQ(transcript[0], (Json{{"kind", "help"}, {"file", help}, {"context", 1010}}));
    EXPECT_EQ(transcript[1], (Json{{"kind", "file-dialog"},
                                   {"title", "Select R Script file"},
                                   {"filter", "R Script Files (*.R)|*.R|"},
                                   {"result", "/scripts/smooth.R"}}));
}

TEST(EndToEnd, ScriptKeysAndScrollsWorkTheGridsAsAPersonDoes) {
    // Does with keys what the earlier script did with clicks: Down, End and Enter open the second
    // parameter's last cell, and "output" is typed in lower case and committed. Enter on OKButton
    // then ends the form in place of a click.
    const std::string script = writeTempFile(
        "keys.txt",
        "type txtFuncName Keys\ntype txtFuncDesc Typed\n"
        "click cmdAddParam\nkey 13\nclick cmdAddParam\nkey 13\n"
        "key grdParams Down\nkey grdParams End\nkey grdParams Enter\n"  // param2's direction
        "type cbGrid output\nkey 13\n"
        "click cmdAddProp\nkey 13\nscroll grdProps left 2\ndump\n"
        "key OKButton Enter\n");
    const RunResult run =
        runKelvarin({"edit", "--dict", kNewFunction, "--script", script, "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    const Json out = parsed(run);
    // The number given to the scroll action comes back in the dump as the grid's left column.
    EXPECT_EQ(out["transcript"][0]["grids"]["grdProps"]["leftCol"], 2);
    const Json& dictionary = out["dictionary"];
    // The typed "output" must store the same 1 that picking entry 1 of the list does.
    EXPECT_NE(std::find(dictionary.begin(), dictionary.end(), item("IOType2", "i4", 1)),
              dictionary.end())
        << dictionary.dump();
}

// Each dump holds the long description again: the second one takes the transcript past 16 MiB.
TEST(EndToEnd, AScriptStopsWhenItsTranscriptOutgrowsTheLimit) {
    const std::string script = writeTempFile(
        "outgrown.txt", "type txtFuncDesc " + std::string(9'000'000, 'd') + "\ndump\ndump\ndump\n");
    const RunResult run =
        runKelvarin({"edit", "--dict", kNewFunction, "--script", script, "--json"});
    EXPECT_EQ(run.status, 2);
    // The first dump was within the limit, yet no part of the transcript may reach standard output
    // once the run has failed.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "kelvarin: " + script +
                           ":3: the transcript is larger than the limit of 16777216 bytes (fewer "
                           "dumps or shorter texts keep it within)\n");
}

TEST(EndToEnd, TopicOpensHelpFromTheRootOrSaysItIsNotThere) {
    const std::string help = writeTempFile("FunctionPluginHelp.chm", "");
    const std::string root = help.substr(0, help.rfind('/') + 1);
    // The --root option follows the command here and precedes it in the run below; both places
    // must work.
    const RunResult opened = runKelvarin({"topic", "1011", "--root", root, "--json"});
    EXPECT_EQ(opened.status, 0) << opened.err;
    // The extra pair of braces makes an array with one object, so help must be the only thing
    // recorded.
    EXPECT_EQ(parsed(opened)["transcript"],
              (Json{{{"kind", "help"}, {"file", help}, {"context", 1011}}}));

    // The root holds no help file, so the run says so in its normal output and ends with 1.
    const RunResult missing = runKelvarin({"--root", "/nowhere/", "topic", "1010"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("Vintrel online help is not available."), std::string::npos)
        << missing.out;
    // A topic number that is not accepted is a usage error and gives 2, unlike a help file that
    // cannot be found.
    EXPECT_EQ(runKelvarin({"topic", "70000"}).status, 2);
}

TEST(EndToEnd, EditTakesOneFunctionOfAnImport) {
    const std::string package = writeTempFile("for-edit.pds", kPackage);
    // The complete output of an import serves as the dictionary file here, including its
    // transcript, which the reader ignores.
    const std::string imported = writeTempFile(
        "imported.json", runKelvarin({"import", package, "--answers", "ok", "--json"}).out);
    const std::string script = writeTempFile("look.txt", "dump\nclose\n");
    const RunResult run =
        runKelvarin({"edit", "--dict", imported, "--function", "1", "--script", script, "--json"});
    // The script closes the form without OK, so 1 is the expected status and no sign of a failure.
    EXPECT_EQ(run.status, 1) << run.err;
    const Json out = parsed(run);
    const Json& state = out["transcript"][0];
    // Function 1 of the import is an existing one, hence this caption instead of the "Add
    // Function" seen with the new-function dictionary.
    EXPECT_EQ(state["caption"], "Edit Function");
    EXPECT_EQ(state["controls"]["txtFuncName"]["text"], "MovingSum");
    // The output parameter comes after both inputs: Values and Window fill rows 1 and 2, so Result
    // is in row 3.
    EXPECT_EQ(state["grids"]["grdParams"]["cells"][3][1], "Result");
}

TEST(EndToEnd, ARefusedActionStopsTheScriptWithItsLine) {
    struct Row {
        const char* name;
        const char* script;
        const char* error;
    };
    const Row rows[] = {
        {"hidden control",
         "# the in-cell editor is hidden until a cell is clicked\nclick edtGrid\n",
         ":2: text box \"edtGrid\" is hidden"},
        {"unknown control", "type txtFuncName a\n\n\nclick cmdNothing\n", ":4: "},
        {"after the editor closed", "click CancelButton\nclick cmdAddParam\n", ":2: "},
        {"dump after the editor closed", "click CancelButton\ndump\n",
         ":2: form \"frmFuncDlg\" is not open"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string script = writeTempFile("refused.txt", row.script);
        const RunResult run = runKelvarin({"edit", "--script", script, "--json"});
        EXPECT_EQ(run.status, 2);
        // Standard output stays empty even with --json, so a calling tool cannot mistake a stopped
        // run for a result.
        EXPECT_EQ(run.out, "");
        const std::string expected = "kelvarin: " + script + row.error;
        EXPECT_EQ(run.err.substr(0, expected.size()), expected) << run.err;
        // The first line end must also be the last character, which limits the error to a single
        // line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

TEST(EndToEnd, AStoppedScriptShowsTheBoxesBeforeItsStoppingLine) {
    // OK with no name shows a box; the refused action after it must not hide that box.
    const std::string script = writeTempFile("stopped.txt", "click OKButton\nclick cmdNothing\n");
    const RunResult run = runKelvarin({"edit", "--script", script, "--json"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    const std::size_t box = run.err.find("Please enter a valid function name.");
    const std::size_t stop = run.err.find("kelvarin: " + script + ":2: ");
    // Both texts must be found before their positions are compared: npos is the largest value, so
    // a missing stop message would make the order check pass.
    ASSERT_NE(box, std::string::npos) << run.err;
    ASSERT_NE(stop, std::string::npos) << run.err;
    EXPECT_LT(box, stop);
}

TEST(EndToEnd, UsageErrorsExitWithTwoAndOneLine) {
    const std::string badJson =
        writeTempFile("bad.json", "{\"dictionary\": [\n\n  {\"key\": }\n]}");
    const std::string badI2 = writeTempFile(
        "bad-i2.json",
        "{\"dictionary\": [\n  {\"key\": \"RepCnt\", \"type\": \"i2\", \"value\": 40000}\n]}");
    const std::string badType =
        writeTempFile("bad-type.json",
                      "{\"dictionary\": [{\"key\": \"X\", \"type\": \"currency\", \"value\": 1}]}");
    const std::string badScript =
        writeTempFile("bad.txt", "click cmdOK\nspin updRepeat sideways\n");
    const std::string dict = writeTempFile("one.json", R"({"dictionary": []})");
    const std::string twice =
        writeTempFile("twice.json",
                      "{\"dictionary\": [\n  {\"key\": \"A\", \"type\": \"i2\", \"value\": 1,\n"
                      "   \"value\": 2}\n]}");
    // Sparse files one byte over each limit: refused by their size, before any byte is read.
    const auto oversized = [](const std::string& name, std::uintmax_t size) {
        // The file has to exist before resize_file can extend it.
        const std::string path = writeTempFile(name, "");
        std::filesystem::resize_file(path, size);
        return path;
    };
    // The documented limits: 256 MiB for IN.json, 16 MiB for a script.
    const std::string bigDict = oversized("big.json", 268'435'456 + 1);
    // 16 * 1024 * 1024 is 16777216, and the one byte added makes this the smallest size that must
    // be refused.
    const std::string bigScript = oversized("big.txt", 16'777'216 + 1);
    const std::string fifo = writeTempFile("fifo", "");
    // Only the path of the temporary file is wanted; mkfifo fails if the name is still taken.
    std::filesystem::remove(fifo);
    // Opening a FIFO for reading normally blocks until a writer appears, and there is none here.
    // The program must therefore refuse it by its file type, or the test would hang.
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // In UTF-8 the byte 0xE9 opens a three-byte sequence, and the "." behind it cannot continue
    // one, so the name is invalid.
    const std::string latin1 = writeTempFile("caf\xE9.pds", kPackage);
    // Drops the last five bytes, 0xE9 and ".pds", and puts the readable form of the byte in their
    // place.
    const std::string latin1Shown = latin1.substr(0, latin1.size() - 5) + "\\xe9.pds";
    struct Row {
        const char* name;
        std::vector<std::string> args;
        std::string error;
    };
    // Each error is the start of the expected text. Rows that hold just "kelvarin: " check the
    // prefix, the status and the single line, and leave the wording open.
    const Row rows[] = {
        {"no command", {}, "kelvarin: A subcommand is required"},
        {"unknown command", {"frobnicate"}, "kelvarin: "},
        {"unknown option", {"import", "--bogus"}, "kelvarin: "},
        {"bad answers",
         {"import", "--answers", "ok,yes"},
         "kelvarin: --answers: item 2 is \"yes\", expected ok or cancel"},
        {"missing dictionary",
         {"import", "--dict", dict + ".none"},
         "kelvarin: " + dict + ".none: cannot read the dictionary: No such file or directory"},
        {"malformed dictionary",
         {"edit", "--dict", badJson},
         "kelvarin: " + badJson + ":3: not valid JSON: "},
        {"i2 out of range",
         {"import", "--dict", badI2},
         "kelvarin: " + badI2 +
             ":2: entry 1 (\"RepCnt\"): i2 value 40000 is out of range (-32768 to 32767)"},
        {"unknown type",
         {"edit", "--dict", badType},
         "kelvarin: " + badType + ":1: entry 1 (\"X\"): unknown type \"currency\""},
        {"missing script",
         {"edit", "--script", badScript + ".none"},
         "kelvarin: " + badScript + ".none: cannot read the script: No such file or directory"},
        {"malformed script",
         {"edit", "--script", badScript},
         "kelvarin: " + badScript + ":2: expected up or down, not \"sideways\""},
        {"function out of range", {"edit", "--function", "0"}, "kelvarin: "},
        {"function not in the dictionary",
         {"edit", "--dict", dict, "--function", "2"},
         "kelvarin: --function 2: the dictionary holds no FuncName2"},
        {"check without files", {"check"}, "kelvarin: "},
        {"a member twice",
         {"import", "--dict", twice},
         "kelvarin: " + twice + ":3: the member \"value\" appears twice in one object"},
        {"dictionary from a device",
         {"import", "--dict", "/dev/zero"},
         "kelvarin: /dev/zero: cannot read the dictionary: it is not a regular file"},
        {"script from a device",
         {"edit", "--script", "/dev/zero"},
         "kelvarin: /dev/zero: cannot read the script: it is not a regular file"},
        {"dictionary from a FIFO without a writer",
         {"import", "--dict", fifo},
         "kelvarin: " + fifo + ": cannot read the dictionary: it is not a regular file"},
        {"dictionary over its limit",
         {"import", "--dict", bigDict},
         "kelvarin: " + bigDict +
             ": cannot read the dictionary: it is larger than the limit of 268435456 bytes"},
        {"script over its limit",
         {"edit", "--script", bigScript},
         "kelvarin: " + bigScript +
             ": cannot read the script: it is larger than the limit of 16777216 bytes"},
        {"package name not UTF-8",
         {"import", latin1},
         "kelvarin: " + latin1Shown + ": the package file name is not valid UTF-8"},
        {"checked name not UTF-8",
         {"check", latin1},
         "kelvarin: " + latin1Shown + ": the package file name is not valid UTF-8"},
        {"root not UTF-8",
         {"--root", latin1, "import"},
         "kelvarin: " + latin1Shown + ": the root path is not valid UTF-8"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const RunResult run = runKelvarin(row.args);
        // Faulty input ends with 2, which keeps it apart from the 1 of a run that was cancelled or
        // whose check failed.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, row.error.size()), row.error) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

}  // namespace
}  // namespace kelvarin::cli::test
