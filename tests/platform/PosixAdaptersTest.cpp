// The Linux adapters against a real temporary folder tree.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "adapters/posix/PosixFileSystem.h"
#include "adapters/posix/RInstallRegistry.h"
#include "adapters/posix/SpawnHelpViewer.h"
#include "automation/AutomationError.h"

namespace kelvarin::posix {
namespace {

namespace fs = std::filesystem;

// Gives each test a real tree with R/include/R.h and file.chm. The test's name is part of the
// folder name, which keeps tests of one run apart.
class TempTree : public ::testing::Test {
  protected:
    void SetUp() override {
        root =
            fs::temp_directory_path() /
            ("kelvarin-posix-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name.
        fs::remove_all(root);
        fs::create_directories(root / "R" / "include");
        // Each temporary stream closes at the end of its statement, so the files are complete
        // before a test looks at them.
        std::ofstream(root / "R" / "include" / "R.h") << "/* R */\n";
        std::ofstream(root / "file.chm") << "x";
    }
    void TearDown() override { fs::remove_all(root); }
    Text path(const fs::path& p) const { return fromUtf8(p.string()); }
    fs::path root;
};

TEST_F(TempTree, FileSystemTellsFilesFromFolders) {
    PosixFileSystem files;
    EXPECT_TRUE(files.fileExists(path(root / "file.chm")));
    EXPECT_FALSE(files.folderExists(path(root / "file.chm")));
    EXPECT_TRUE(files.folderExists(path(root / "R")));
    EXPECT_FALSE(files.fileExists(path(root / "R")));
    // A missing path and an empty one answer false rather than throwing.
    EXPECT_FALSE(files.fileExists(path(root / "missing")));
    EXPECT_FALSE(files.fileExists(u""));
}

TEST_F(TempTree, RegistryAnswersTheInstallPathFromRHome) {
    const std::string home = (root / "R").string();
    // The lookup stands in for the process environment and the list of fallback folders is empty,
    // so the path can come only from R_HOME, whatever is installed on the machine.
    RInstallRegistry reg(
        [&](const char* name) -> std::optional<std::string> {
            if (std::string(name) == "R_HOME")
                return home;
            return std::nullopt;
        },
        {});
    RegKey key = 0;
    ASSERT_EQ(reg.openKey(kHkeyLocalMachine, "SOFTWARE\\R-core\\R", kKeyRead, key), kErrorSuccess);
    std::array<uint8_t, 1024> buffer{};
    uint32_t type = 0;
    uint32_t size = buffer.size();
    ASSERT_EQ(reg.queryValue(key, "InstallPath", type, buffer, size), kErrorSuccess);
    EXPECT_EQ(type, kRegSz);
    // The size includes the terminating NUL, as with the registry's string values.
    EXPECT_EQ(size, home.size() + 1);
    // Constructing from a char pointer stops at the first NUL, so this also checks that the value
    // is terminated.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data())), home);
    uint32_t tooSmall = 3;
    EXPECT_EQ(reg.queryValue(key, "InstallPath", type, buffer, tooSmall), kErrorMoreData);
    EXPECT_EQ(reg.closeKey(key), kErrorSuccess);
}

TEST_F(TempTree, RegistryFallsBackToStandardFoldersAndOtherwiseHasNoKey) {
    const std::string home = (root / "R").string();
    auto noEnv = [](const char*) -> std::optional<std::string> { return std::nullopt; };
    // The candidates are tried with R_HOME unset: the first folder does not exist, so the second
    // is taken. With only the missing folder left, opening the key fails as if R were not
    // installed.
    RInstallRegistry found(noEnv, {(root / "nothing").string(), home});
    EXPECT_EQ(found.findRHome(), home);
    RInstallRegistry none(noEnv, {(root / "nothing").string()});
    RegKey key = 0;
    EXPECT_EQ(none.openKey(kHkeyLocalMachine, "SOFTWARE\\R-core\\R", kKeyRead, key),
              kErrorFileNotFound);
}

// "true" exits at once and ignores its arguments, so the first call shows only that starting a
// program succeeds. The path holds blanks and a semicolon, which a shell would split into separate
// words and commands.
TEST(SpawnHelpViewer, StartsTheViewerWithoutAShellAndReportsAMissingOne) {
    SpawnHelpViewer ok("true");
    EXPECT_NO_THROW(ok.showHelp(0, u"/tmp/a b; rm -rf x.chm", 15, 1010));
    SpawnHelpViewer missing("kelvarin-no-such-viewer");
    try {
        missing.showHelp(0, u"/tmp/x.chm", 15, 1010);
        // Reached only if the missing viewer raised nothing, which would otherwise let the test
        // pass unnoticed.
        FAIL() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), 5);
        EXPECT_NE(e.description().find(u"kelvarin-no-such-viewer"), Text::npos);
    }
}

}  // namespace
}  // namespace kelvarin::posix
