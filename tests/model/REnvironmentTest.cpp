// The R lookup through the registry and file system fakes, with every stop of its algorithm.
#include <gtest/gtest.h>

#include <functional>

#include "model/REnvironment.h"
#include "platform/PathRules.h"
#include "tests/model/ModelTesting.h"
#include "tests/support/NarrowSample.h"

namespace kelvarin {
namespace {

// Seeds a fake registry and file system, runs InitREnvironment and reads back what it left in
// gsRIncludeCandidate and gsRIncludeDir. The candidate is the include path built from the
// InstallPath value under this key; the directory is filled only if that folder exists. Failures
// on the way are silent and show up only as empty texts. Since the results are global state, the
// last test checks that a second lookup does not keep the first one's finding.
constexpr char kKey[] = "HKLM\\SOFTWARE\\R-core\\R";

class REnvironment : public test::ModelTest {};

// A separator goes in even if the path already ends in one, so "/opt/R/" gets a second separator
// before "include". Using nativeSeparator keeps the expected values right on each platform.
Text withInclude(const Text& installPath) {
    return installPath + nativeSeparator() + u"include";
}

TEST_F(REnvironment, EachRegistryOutcome) {
    const Text rPath = u"C:\\R\\R-2.14.1";
    struct Row {
        const char* name;
        std::function<void(test::FakeServices&)> arrange;
        Text candidate;
        Text dir;
    };
    // The length limit counts the terminating NUL: 1023 characters plus NUL fill the 1024-byte
    // buffer exactly, while 1024 characters need 1025 bytes and the value is dropped whole, not
    // cut short.
    const std::vector<Row> rows = {
        {"no key", [](auto&) {}, u"", u""},
        {"key without the value", [](auto& f) { f.reg->addKey(kKey); }, u"", u""},
        {"include folder present",
         [&](auto& f) {
             // Both the value and the folder are needed for a directory; the next row leaves out
             // the folder and keeps only the candidate.
             f.reg->setString(kKey, "InstallPath", "C:\\R\\R-2.14.1");
             f.fs->addFolder(withInclude(rPath));
         },
         withInclude(rPath), withInclude(rPath)},
        {"include folder missing",
         [](auto& f) { f.reg->setString(kKey, "InstallPath", "C:\\R\\R-2.14.1"); },
         withInclude(rPath), u""},
        {"trailing separator is kept",
         [](auto& f) {
             f.reg->setString(kKey, "InstallPath", "/opt/R/");
             f.fs->addFolder(withInclude(u"/opt/R/"));
         },
         withInclude(u"/opt/R/"), withInclude(u"/opt/R/")},
        {"REG_EXPAND_SZ is ignored",
         [](auto& f) { f.reg->setString(kKey, "InstallPath", "C:\\R", kRegExpandSz); }, u"", u""},
        {"stored without a terminating NUL keeps every character",
         [](auto& f) { f.reg->setValue(kKey, "InstallPath", kRegSz, "/opt/R"); },
         withInclude(u"/opt/R"), u""},
        {"empty value", [](auto& f) { f.reg->setString(kKey, "InstallPath", ""); }, u"", u""},
        {"too long for the buffer",
         [](auto& f) { f.reg->setString(kKey, "InstallPath", std::string(1024, 'x')); }, u"", u""},
        {"longest that fits",
         [](auto& f) { f.reg->setString(kKey, "InstallPath", std::string(1023, 'x')); },
         withInclude(Text(1023, u'x')), u""},
        {"open fails",
         [](auto& f) {
             // A good value is stored first, so the empty result can come only from the forced
             // status. The query and close rows work the same way.
             f.reg->setString(kKey, "InstallPath", "C:\\R");
             f.reg->forceOpenStatus(5);
         },
         u"", u""},
        {"query fails",
         [](auto& f) {
             f.reg->setString(kKey, "InstallPath", "C:\\R");
             f.reg->forceQueryStatus(5);
         },
         u"", u""},
        {"close fails",
         [](auto& f) {
             // The value has already been read when the close fails, and it is discarded all the
             // same.
             f.reg->setString(kKey, "InstallPath", "C:\\R");
             f.reg->forceCloseStatus(6);
         },
         u"", u""},
        {"folder test fails",
         [](auto& f) {
             // An error from the folder test empties the candidate too, whereas a folder that is
             // merely missing leaves the candidate in place.
             f.reg->setString(kKey, "InstallPath", "C:\\R");
             f.fs->failWith(AutomationError(err::kPermissionDenied, u"Permission denied"));
         },
         u"", u""},
        {"install path in the platform's narrow text",
         [](auto& f) {
             // The sample pairs narrow bytes with the text they stand for, so this row checks that
             // the value is decoded and not widened byte by byte.
             f.reg->setString(kKey, "InstallPath", "/opt/R-" + test::narrowUmlaut().bytes);
         },
         withInclude(u"/opt/R-" + test::narrowUmlaut().text), u""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A separate set for each row keeps forced statuses and stored values from leaking into
        // the next one.
        test::FakeServices local;  // checks on exit that no key was left open
        row.arrange(local);
        // Has to follow arrange, because the lookup reads the registry and folders during this
        // call.
        InitREnvironment();
        EXPECT_EQ(gsRIncludeCandidate(), row.candidate);
        EXPECT_EQ(gsRIncludeDir(), row.dir);
        EXPECT_TRUE(local.transcript->entries().empty()) << "nothing is ever reported";
        const uint32_t bufferSize = local.reg->lastQueryBufferSize();
        // Rows that stop before the value is queried, such as the failed open, have no buffer size
        // to compare.
        if (bufferSize != 0) {
            EXPECT_EQ(bufferSize, 1024U);
        }
        EXPECT_EQ(gRReservedWords().size(), 20U) << "in place whatever the registry says";
    }
}

TEST_F(REnvironment, ReservedWordsAndTheWarningFlag) {
    // Raised beforehand so that the false below proves a reset by the lookup and not just a
    // starting value.
    gbRIncludeWarned(true);
    InitREnvironment();
    EXPECT_FALSE(gbRIncludeWarned()) << "a new lookup may warn again";
    EXPECT_EQ(
        gRReservedWords(),
        (std::vector<Text>{
            u"if",   u"else",        u"repeat",   u"while",       u"function",      u"for", u"in",
            u"next", u"break",       u"TRUE",     u"FALSE",       u"NULL",          u"Inf", u"NaN",
            u"NA",   u"NA_integer_", u"NA_real_", u"NA_complex_", u"NA_character_", u"..."}));
}

TEST_F(REnvironment, ALaterLookupClearsAnEarlierFinding) {
    fakes.reg->setString(kKey, "InstallPath", "/opt/R");
    fakes.fs->addFolder(withInclude(u"/opt/R"));
    InitREnvironment();
    EXPECT_EQ(gsRIncludeDir(), withInclude(u"/opt/R"));
    // The stored value and the folder are still there; only opening the key now fails. Empty
    // results therefore show that old findings are cleared even when the lookup stops at its first
    // step.
    fakes.reg->forceOpenStatus(2);
    InitREnvironment();
    EXPECT_EQ(gsRIncludeCandidate(), u"");
    EXPECT_EQ(gsRIncludeDir(), u"");
}

}  // namespace
}  // namespace kelvarin
