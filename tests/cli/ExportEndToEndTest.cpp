// kelvarin export as a package author runs it: edit, export, check, import, and the refusals.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/cli/RunKelvarin.h"

namespace kelvarin::cli::test {
namespace {

using Json = nlohmann::ordered_json;

// The trailing slash lets callers append a relative path directly. KELVARIN_SOURCE_DIR has to
// expand to a string literal, because it is joined to "/examples/" by literal concatenation.
const std::string kExamples = KELVARIN_SOURCE_DIR "/examples/";

// Reads in binary so comparisons see the exact bytes. A file that cannot be opened gives an empty
// string rather than an error, so a missing file shows up only as a failed comparison in the
// caller.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The dictionary of an import's JSON output, as an IN.json file.
std::string dictionaryFile(const std::string& name, const RunResult& run) {
    // Json::parse throws on text that is not JSON, so callers assert the run's status first. Only
    // the "dictionary" member is carried over; whatever else the import printed is dropped.
    const Json input{{"dictionary", Json::parse(run.out)["dictionary"]}};
    return writeTempFile(name, input.dump());
}

// Imports a package, exports the resulting dictionary, checks the new package and imports it
// again. The status assertions stop the chain early, since each step consumes the previous step's
// output.
TEST(ExportEndToEnd, AnAuthorsRoundTripGivesBackTheImportedDictionary) {
    const RunResult imported =
        runKelvarin({"import", kExamples + "packages/all-features.pds", "--json"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // Creating the file empty is a way to get a usable path, so this export replaces an existing
    // regular file rather than making a new one.
    const std::string package = writeTempFile("round-trip.pds", "");
    const RunResult exported =
        runKelvarin({"export", "--dict", dictionaryFile("imported.json", imported), "-o", package});
    ASSERT_EQ(exported.status, 0) << exported.err;
    // With -o the package goes to the file, so a successful run must print nothing on either
    // stream.
    EXPECT_EQ(exported.out, "");
    EXPECT_EQ(exported.err, "");

    const RunResult checked = runKelvarin({"check", package});
    EXPECT_EQ(checked.status, 0) << checked.out;
    const RunResult again = runKelvarin({"import", package, "--json"});
    ASSERT_EQ(again.status, 0) << again.err;
    // The comparison is strict about order: the dictionary is an array, and ordered_json also
    // compares object members in their stored sequence.
    EXPECT_EQ(Json::parse(again.out)["dictionary"], Json::parse(imported.out)["dictionary"]);
}

// Without -o the package arrives on standard output, and the test saves it to a file for the
// import. The comparison runs one way: every example item that is not skipped must come back, but
// extra items in the import go unnoticed.
TEST(ExportEndToEnd, EveryExampleDictionaryWithAFunctionImportsBackUnchanged) {
    for (const char* name :
         {"existing-r-function.json", "running-sum.json", "imported-package.json"}) {
        SCOPED_TRACE(name);
        const RunResult exported =
            runKelvarin({"export", "--dict", kExamples + "dictionaries/" + name});
        ASSERT_EQ(exported.status, 0) << exported.err;
        const RunResult imported = runKelvarin(
            {"import", writeTempFile(std::string(name) + ".pds", exported.out), "--json"});
        ASSERT_EQ(imported.status, 0) << imported.err;
        // Each item of the example comes back, numbered as an import numbers it.
        const Json importedOutput = Json::parse(imported.out);
        // Indexes the imported items by key so they can be looked up in any order. The null value
        // turns into an object at the first insertion, and a repeated key would keep its last
        // item.
        Json back;
        for (const Json& item : importedOutput["dictionary"])
            back[item["key"].get<std::string>()] = item;
        // True for the examples whose keys carry no function number; these need renaming before
        // lookup. The std::string wrapper makes this a comparison of text, not of pointers.
        const bool single = std::string(name) != "imported-package.json";
        const Json example = Json::parse(readFile(kExamples + "dictionaries/" + name));
        for (const Json& item : example["dictionary"]) {
            std::string key = item["key"];
            const bool hostsOwn = key == "Operation" || key == "LocOfRIncls" || key == "OK";
            // rfind with position 0 is a prefix test. In a single-function example "FuncName"
            // itself is still compared, while a key such as "FuncName2" is skipped along with
            // "FuncCount".
            const bool otherNames =
                single &&
                (key == "FuncCount" || (key.rfind("FuncName", 0) == 0 && key != "FuncName"));
            if (hostsOwn || otherNames)
                continue;  // the host's own items and the machine's R folder
            if (single) {
                // Puts function number 1 into the key as an import does. "FuncDesc" has no digit
                // and becomes "FuncDesc1"; "ParamName2" is split at its digit and becomes
                // "ParamName1_2".
                const auto digit = key.find_first_of("0123456789");
                key = digit == std::string::npos ? key + "1"
                                                 : key.substr(0, digit) + "1_" + key.substr(digit);
            }
            // Must come before the lookups below, because operator[] on a non-const object would
            // insert a null item for a missing key.
            ASSERT_TRUE(back.contains(key)) << key;
            EXPECT_EQ(back[key]["type"], item["type"]) << key;
            EXPECT_EQ(back[key]["value"], item["value"]) << key;
        }
    }
}

TEST(ExportEndToEnd, AFunctionTheReaderWouldRejectIsNamedAndNothingIsWritten) {
    // Both parameters have IOType 1 and count as outputs, giving in=0,out=2. The specified and
    // actual counts agree, so it is the rule of exactly one output that rejects the function.
    const std::string dict = writeTempFile("bad.json", R"({"dictionary": [
  {"key": "FuncName", "type": "bstr", "value": "Bad"},
  {"key": "FuncDesc", "type": "bstr", "value": "two outputs"},
  {"key": "ParamCount", "type": "i2", "value": 2},
  {"key": "ParamName1", "type": "bstr", "value": "a"},
  {"key": "IOType1", "type": "i4", "value": 1},
  {"key": "ParamName2", "type": "bstr", "value": "b"},
  {"key": "IOType2", "type": "i4", "value": 1}
]})");
    // Known content in the target lets the last check tell an untouched file from one that was
    // truncated or rewritten.
    const std::string package = writeTempFile("kept.pds", "what was there before");
    const RunResult run = runKelvarin({"export", "--dict", dict, "-o", package});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "kelvarin: export: function 1 ('Bad'): Actual parameter counts must equal specified "
              "values, and output parameter count must be exactly one. / Function 'Bad':  "
              "Specified(in=0,out=2), Actual(in=0,out=2).\n"
              "kelvarin: export: nothing written\n");
    EXPECT_EQ(readFile(package), "what was there before");
}

// Functions are numbered from 1. A number past the end is a failed export with status 1, while 0
// is a usage error with status 2, like leaving out --dict.
TEST(ExportEndToEnd, FunctionNPicksOneFunctionAndTheDictionaryIsRequired) {
    const std::string dict = kExamples + "dictionaries/imported-package.json";
    const RunResult one = runKelvarin({"export", "--dict", dict, "--function", "2"});
    ASSERT_EQ(one.status, 0) << one.err;
    // Checks both presence and absence: finding Label alone would also pass if --function were
    // ignored and the whole package exported.
    EXPECT_NE(one.out.find("NAME=\"Label\""), std::string::npos);
    EXPECT_EQ(one.out.find("NAME=\"MovingSum\""), std::string::npos);

    const RunResult beyond = runKelvarin({"export", "--dict", dict, "--function", "9"});
    EXPECT_EQ(beyond.status, 1);
    EXPECT_NE(beyond.err.find("there is no function 9"), std::string::npos) << beyond.err;

    const RunResult names =
        runKelvarin({"export", "--dict", kExamples + "dictionaries/package-names.json"});
    EXPECT_EQ(names.status, 1);
    EXPECT_NE(names.err.find("holds no function"), std::string::npos) << names.err;

    EXPECT_EQ(runKelvarin({"export"}).status, 2);
    EXPECT_EQ(runKelvarin({"export", "--dict", dict, "--function", "0"}).status, 2);
}

// What -o meets in the target's folder, and what must hold there afterwards.
TEST(ExportEndToEnd, OutputIsWrittenWholeBesideItsPathAndNeverThroughALink) {
    namespace fs = std::filesystem;
    const std::string dict = kExamples + "dictionaries/running-sum.json";
    // The standard output of the same export is the reference for the bytes each successful row
    // must write. Its status is not looked at here, so the next assertion guards against an empty
    // reference.
    const std::string package = runKelvarin({"export", "--dict", dict}).out;
    ASSERT_NE(package.find("RunningSum"), std::string::npos);
    const auto text = [](const fs::path& path) { return readFile(path.string()); };
    // symlink_status looks at the link itself; status would follow it and report on the file
    // behind it.
    const auto isLink = [](const fs::path& path) {
        return fs::is_symlink(fs::symlink_status(path));
    };
    // One case: prepare fills an empty folder, the export runs with out.pds as its target, and
    // after inspects what is left. An empty error means that the export must succeed.
    struct Row {
        const char* name;
        std::function<void(const fs::path& folder)> prepare;
        std::string error;  // after "cannot write PATH: "; empty when the package is written
        std::function<void(const fs::path& folder)> after;
    };
    // The rows capture text and isLink by reference, so those lambdas must outlive the loop. In
    // the FIFO row no reader exists, so a plain blocking open for writing would hang the test; the
    // refusal has to come before such an open.
    const Row rows[] = {
        {"a link at the old temporary name",
         [](const fs::path& f) {
             // The unnamed stream closes at the end of the statement, so the content is on disk
             // before the export starts.
             std::ofstream(f / "victim") << "victim";
             fs::create_symlink(f / "victim", f / "out.pds.part");
         },
         "",
         [&](const fs::path& f) {
             EXPECT_EQ(text(f / "victim"), "victim");
             EXPECT_TRUE(isLink(f / "out.pds.part"));
         }},
        {"a file of the user's at the old temporary name",
         [](const fs::path& f) { std::ofstream(f / "out.pds.part") << "mine"; }, "",
         [&](const fs::path& f) { EXPECT_EQ(text(f / "out.pds.part"), "mine"); }},
        {"an existing package keeps its permissions",
         [](const fs::path& f) {
             std::ofstream(f / "out.pds") << "old";
             // 0640 differs from the common creation modes 0600 and 0644, so a replacement that
             // did not take over the old file's mode would be noticed.
             fs::permissions(f / "out.pds", fs::perms(0640));
         },
         "",
         [](const fs::path& f) {
             EXPECT_EQ(fs::status(f / "out.pds").permissions(), fs::perms(0640));
         }},
        {"a link as the target",
         [](const fs::path& f) {
             std::ofstream(f / "victim") << "victim";
             fs::create_symlink(f / "victim", f / "out.pds");
         },
         "it is not a regular file",
         [&](const fs::path& f) {
             // Both halves matter: the file behind the link keeps its content, and the link has
             // not been replaced by a regular file.
             EXPECT_EQ(text(f / "victim"), "victim");
             EXPECT_TRUE(isLink(f / "out.pds"));
         }},
        {"a dangling link as the target",
         [](const fs::path& f) { fs::create_symlink(f / "created", f / "out.pds"); },
         "it is not a regular file",
         [](const fs::path& f) { EXPECT_FALSE(fs::exists(fs::symlink_status(f / "created"))); }},
        {"a FIFO as the target", [](const fs::path& f) { ::mkfifo((f / "out.pds").c_str(), 0600); },
         "it is not a regular file",
         [](const fs::path& f) { EXPECT_TRUE(fs::is_fifo(f / "out.pds")); }},
        {"a folder as the target", [](const fs::path& f) { fs::create_directory(f / "out.pds"); },
         "it is a folder", [](const fs::path& f) { EXPECT_TRUE(fs::is_empty(f / "out.pds")); }},
    };
    // The temporary file serves only to find the folder where writeTempFile puts its files.
    const fs::path base = fs::path(writeTempFile("export-targets", "")).parent_path();
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path folder = base / ("export-target-" + std::to_string(++index));
        // An existing folder is accepted silently, yet leftovers in it would make create_symlink
        // throw, so the rows rely on fresh, separately numbered folders.
        fs::create_directory(folder);
        row.prepare(folder);
        // Taken after prepare and before the export, so that any difference later comes from the
        // run itself.
        std::vector<fs::path> before;
        for (const auto& entry : fs::directory_iterator(folder))
            before.push_back(entry.path().filename());
        const std::string target = (folder / "out.pds").string();

        const RunResult run = runKelvarin({"export", "--dict", dict, "-o", target});
        if (row.error.empty()) {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(text(target), package);
            // Needed beside the content check, because reading follows links and would match even
            // if the target were one.
            EXPECT_FALSE(isLink(target));
        } else {
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err,
                      "kelvarin: export: cannot write " + target + ": " + row.error + "\n");
        }
        row.after(folder);
        // No temporary file is left behind, and nothing else is added or removed.
        std::vector<fs::path> now;
        for (const auto& entry : fs::directory_iterator(folder))
            now.push_back(entry.path().filename());
        // A successful export may add only out.pds. In the first row {victim, out.pds.part} gains
        // that name; in the permissions row it is already there and must not be listed twice.
        if (row.error.empty() && std::find(before.begin(), before.end(), "out.pds") == before.end())
            before.push_back("out.pds");
        // Directory iteration order is unspecified, so both lists are sorted before they are
        // compared.
        std::sort(before.begin(), before.end());
        std::sort(now.begin(), now.end());
        EXPECT_EQ(now, before);
    }
}

TEST(ExportEndToEnd, AnUnwritablePathIsNamedEscapedAndNothingIsCreated) {
    const std::string dict = kExamples + "dictionaries/running-sum.json";
    const RunResult missing =
        runKelvarin({"export", "--dict", dict, "-o", "/nonexistent-folder/a\x1b[31m\u202e.pds"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err,
              "kelvarin: export: cannot write /nonexistent-folder/a\\u001b[31m\\u202e.pds: No such "
              "file or directory\n");
    // The device exists and would accept writes, so this refusal depends on the kind of file, not
    // on a failed open.
    const RunResult device = runKelvarin({"export", "--dict", dict, "-o", "/dev/null"});
    EXPECT_EQ(device.status, 1);
    EXPECT_EQ(device.err, "kelvarin: export: cannot write /dev/null: it is not a regular file\n");
}

}  // namespace
}  // namespace kelvarin::cli::test
