// Every input that once broke something (tests/data/malformed/), and the stored fuzz corpus,
// replayed through the fuzz targets' own entry points.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/entries/FuzzEntries.h"

namespace kelvarin::fuzz {
namespace {

namespace fs = std::filesystem;

// Feeds stored files, byte for byte, to the entry function of the target whose folder they lie in,
// and turns any exception into a test failure. Both suites get their files from inputsUnder and
// run them through replay. Malformed inputs are listed while the test parameters are built, before
// any test runs, and become one test each; the corpus is listed inside its tests, one per target,
// which fail when they find no input.
const fs::path kSource = KELVARIN_SOURCE_DIR;

// One folder per fuzz target, under both roots.
using Entry = void (*)(std::span<const uint8_t>);
struct Target {
    // Doubles as the name of the corpus test, so it may hold only letters, digits and underscores.
    const char* folder;
    Entry entry;
};
constexpr Target kTargets[] = {
    {"pds", importPackage},
    {"conversions", convertText},
    {"dictionary_json", readDictionary},
    {"action_script", readActionScript},
};

struct Input {
    std::string target;
    Entry entry;
    fs::path path;
};

std::vector<Input> inputsUnder(const fs::path& root) {
    std::vector<Input> inputs;
    for (const Target& target : kTargets) {
        const fs::path folder = root / target.folder;
        // A target without a folder under this root just adds no inputs.
        if (!fs::is_directory(folder))
            continue;
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            if (file.is_regular_file())
                inputs.push_back({target.folder, target.entry, file.path()});
        }
    }
    // Directory iteration has no defined order; sorting keeps the order of tests and replays the
    // same from run to run.
    std::sort(inputs.begin(), inputs.end(),
              [](const Input& a, const Input& b) { return a.path < b.path; });
    return inputs;
}

std::vector<uint8_t> bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The iterators select the range constructor. A file that cannot be opened gives an empty
    // vector, the same as an empty file.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A finding names the input, so the failure says which file to look at.
void replay(const Input& input) {
    const std::vector<uint8_t> bytes = bytesOf(input.path);
    // Caught for each input, so one finding does not keep the rest of a corpus from being
    // replayed.
    try {
        input.entry(bytes);
    } catch (const std::exception& e) {
        ADD_FAILURE() << input.path.string() << ": " << e.what();
    } catch (...) {
        ADD_FAILURE() << input.path.string() << ": an exception that is not a std::exception";
    }
}

class MalformedInput : public ::testing::TestWithParam<Input> {};

TEST_P(MalformedInput, IsHandledWithoutAFinding) {
    replay(GetParam());
}

std::string rowName(const ::testing::TestParamInfo<Input>& info) {
    // GoogleTest accepts only letters, digits and underscores here and needs unique names. A file
    // "a-b.xml" for pds becomes "pds_a_b", so files of one folder must differ in more than
    // extension or punctuation.
    std::string name = info.param.target + "_" + info.param.path.stem().string();
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Malformed, MalformedInput,
                         ::testing::ValuesIn(inputsUnder(kSource / "tests/data/malformed")),
                         rowName);

// The corpus holds thousands of small inputs: one test per target keeps the suite quick.
class StoredCorpus : public ::testing::TestWithParam<Target> {};

TEST_P(StoredCorpus, ReplaysWithoutAFinding) {
    std::size_t replayed = 0;
    for (const Input& input : inputsUnder(kSource / "fuzz/corpus")) {
        // Compares contents, since target is a std::string.
        if (input.target != GetParam().folder)
            continue;
        replay(input);
        ++replayed;
    }
    EXPECT_GT(replayed, 0U) << "no stored corpus for " << GetParam().folder;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, StoredCorpus, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& info) {
                             return std::string(info.param.folder);
                         });

}  // namespace
}  // namespace kelvarin::fuzz
