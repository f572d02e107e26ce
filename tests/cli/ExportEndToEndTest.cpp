// kelvarin export as a package author runs it: edit, export, check, import, and the refusals.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/cli/RunKelvarin.h"

namespace kelvarin::cli::test {
namespace {

using Json = nlohmann::ordered_json;

const std::string kExamples = KELVARIN_SOURCE_DIR "/examples/";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The dictionary of an import's JSON output, as an IN.json file.
std::string dictionaryFile(const std::string& name, const RunResult& run) {
    const Json input{{"dictionary", Json::parse(run.out)["dictionary"]}};
    return writeTempFile(name, input.dump());
}

TEST(ExportEndToEnd, AnAuthorsRoundTripGivesBackTheImportedDictionary) {
    const RunResult imported =
        runKelvarin({"import", kExamples + "packages/all-features.pds", "--json"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    const std::string package = writeTempFile("round-trip.pds", "");
    const RunResult exported =
        runKelvarin({"export", "--dict", dictionaryFile("imported.json", imported), "-o", package});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, "");
    EXPECT_EQ(exported.err, "");

    const RunResult checked = runKelvarin({"check", package});
    EXPECT_EQ(checked.status, 0) << checked.out;
    const RunResult again = runKelvarin({"import", package, "--json"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(Json::parse(again.out)["dictionary"], Json::parse(imported.out)["dictionary"]);
}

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
        Json back;
        for (const Json& item : importedOutput["dictionary"])
            back[item["key"].get<std::string>()] = item;
        const bool single = std::string(name) != "imported-package.json";
        const Json example = Json::parse(readFile(kExamples + "dictionaries/" + name));
        for (const Json& item : example["dictionary"]) {
            std::string key = item["key"];
            const bool hostsOwn = key == "Operation" || key == "LocOfRIncls" || key == "OK";
            const bool otherNames =
                single &&
                (key == "FuncCount" || (key.rfind("FuncName", 0) == 0 && key != "FuncName"));
            if (hostsOwn || otherNames)
                continue;  // the host's own items and the machine's R folder
            if (single) {
                const auto digit = key.find_first_of("0123456789");
                key = digit == std::string::npos ? key + "1"
                                                 : key.substr(0, digit) + "1_" + key.substr(digit);
            }
            ASSERT_TRUE(back.contains(key)) << key;
            EXPECT_EQ(back[key]["type"], item["type"]) << key;
            EXPECT_EQ(back[key]["value"], item["value"]) << key;
        }
    }
}

TEST(ExportEndToEnd, AFunctionTheReaderWouldRejectIsNamedAndNothingIsWritten) {
    const std::string dict = writeTempFile("bad.json", R"({"dictionary": [
  {"key": "FuncName", "type": "bstr", "value": "Bad"},
  {"key": "FuncDesc", "type": "bstr", "value": "two outputs"},
  {"key": "ParamCount", "type": "i2", "value": 2},
  {"key": "ParamName1", "type": "bstr", "value": "a"},
  {"key": "IOType1", "type": "i4", "value": 1},
  {"key": "ParamName2", "type": "bstr", "value": "b"},
  {"key": "IOType2", "type": "i4", "value": 1}
]})");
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

TEST(ExportEndToEnd, FunctionNPicksOneFunctionAndTheDictionaryIsRequired) {
    const std::string dict = kExamples + "dictionaries/imported-package.json";
    const RunResult one = runKelvarin({"export", "--dict", dict, "--function", "2"});
    ASSERT_EQ(one.status, 0) << one.err;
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

}  // namespace
}  // namespace kelvarin::cli::test
