// The fakes behave like the services they replace and record what they were asked.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "tests/support/Fakes.h"

namespace kelvarin {
namespace {

using namespace kelvarin::test;

// Only OK/Cancel boxes take from the queue. The OK-only box in the middle leaves Cancel waiting
// for the third call, yet it is recorded like the others, which is why that call is entry 2.
TEST(ScriptedMessageBoxes, AnswersOkCancelBoxesFromTheQueueInOrder) {
    FakeServices fakes;
    fakes.boxes->answer(MsgAnswer::Ok);
    fakes.boxes->answer(MsgAnswer::Cancel);
    EXPECT_EQ(showMessage(u"a", MsgButtons::OkCancel, MsgIcon::Exclamation, u"T"), MsgAnswer::Ok);
    EXPECT_EQ(showMessage(u"ok only"), MsgAnswer::Ok) << "OK-only boxes take no answer";
    EXPECT_EQ(showMessage(u"b", MsgButtons::OkCancel, MsgIcon::Exclamation, u"T"),
              MsgAnswer::Cancel);
    const auto shown = fakes.transcript->messages();
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[2], (MessageShown{u"T", u"b", MsgButtons::OkCancel, MsgIcon::Exclamation,
                                      MsgAnswer::Cancel}));
}

TEST(ScriptedMessageBoxes, AnUnexpectedPromptFailsTheTest) {
    // The expected failure is intercepted and must contain the prompt's text. The fakes live
    // inside the statement, so their whole lifetime falls within the interception.
    EXPECT_NONFATAL_FAILURE(
        {
            FakeServices fakes;
            showMessage(u"Click OK to skip", MsgButtons::OkCancel);
        },
        "Click OK to skip");
}

// Outcomes are queued before the calls and used up in order: a path, a cancel, which the caller
// sees as an empty string, and an error.
TEST(ScriptedFileDialog, ResultsCancelAndErrors) {
    FakeServices fakes;
    fakes.files->choose(u"/tmp/a.pds");
    fakes.files->cancel();
    fakes.files->fail(AutomationError(err::kInvalidCall, u"no dialog"));
    FileOpenRequest request{u"Select PDS file", u"PDS Files (*.pds)|*.pds|", 4, u""};
    EXPECT_EQ(fileDialogService().showOpen(request), u"/tmp/a.pds");
    EXPECT_EQ(fileDialogService().showOpen(request), u"");
    EXPECT_THROW(fileDialogService().showOpen(request), AutomationError);
    // The request that threw is recorded too, so three calls leave three entries.
    ASSERT_EQ(fakes.transcript->entries().size(), 3U);
    EXPECT_EQ(
        std::get<FileDialogShown>(fakes.transcript->entries()[0]),
        (FileDialogShown{u"Select PDS file", u"PDS Files (*.pds)|*.pds|", 4, u"", u"/tmp/a.pds"}));
    // The queue is empty by now, so a fourth request counts as a test failure.
    EXPECT_NONFATAL_FAILURE(fileDialogService().showOpen(request), "unexpected file dialog");
}

TEST(RecordingHelp, RecordsAndFails) {
    FakeServices fakes;
    helpService().showHelp(0, u"C:\\x\\FunctionPluginHelp.chm", kHhHelpContext, -1);
    // Set after the first call, so that one succeeds and only the second throws; both are in the
    // transcript.
    fakes.help->failWith(AutomationError(err::kInvalidCall, u"viewer"));
    EXPECT_THROW(helpService().showHelp(7, u"p", kHhHelpContext, 1010), AutomationError);
    ASSERT_EQ(fakes.transcript->entries().size(), 2U);
    EXPECT_EQ(std::get<HelpShown>(fakes.transcript->entries()[0]),
              (HelpShown{0, u"C:\\x\\FunctionPluginHelp.chm", 15, -1}));
}

TEST(InMemoryFileSystem, FilesAreNotFolders) {
    FakeServices fakes;
    fakes.fs->addFile(u"C:\\a\\b.chm");
    fakes.fs->addFolder(u"C:\\R\\include");
    EXPECT_TRUE(fileSystem().fileExists(u"C:\\a\\b.chm"));
    EXPECT_FALSE(fileSystem().folderExists(u"C:\\a\\b.chm"));
    EXPECT_TRUE(fileSystem().folderExists(u"C:\\R\\include"));
    EXPECT_FALSE(fileSystem().fileExists(u"C:\\R\\include"));
    // An injected error takes precedence over the stored entries: the file was found above, yet
    // the same query now throws.
    fakes.fs->failWith(AutomationError(err::kPermissionDenied, u"Permission denied"));
    EXPECT_THROW(fileSystem().fileExists(u"C:\\a\\b.chm"), AutomationError);
}

TEST(InMemoryRegistry, FollowsTheAnsiRegistrySemantics) {
    FakeServices fakes;
    fakes.reg->setString("HKLM\\SOFTWARE\\R-core\\R", "InstallPath", "C:\\R\\R-2.14.1");
    RegKey key = 0;
    // Fatal, since the queries below need the opened key.
    ASSERT_EQ(registry().openKey(kHkeyLocalMachine, "SOFTWARE\\R-core\\R", kKeyRead, key),
              kErrorSuccess);
    std::array<uint8_t, 1024> buffer{};
    uint32_t type = 0;
    // The size goes in as the buffer's capacity and comes back as the number of bytes the value
    // needs.
    uint32_t size = buffer.size();
    ASSERT_EQ(registry().queryValue(key, "InstallPath", type, buffer, size), kErrorSuccess);
    EXPECT_EQ(type, kRegSz);
    EXPECT_EQ(size, 14U) << "13 characters and the terminating NUL";
    // Four bytes are too few for the 14 of the value, so the call reports more data and still sets
    // the size needed, letting a caller retry with a larger buffer.
    uint32_t small = 4;
    EXPECT_EQ(registry().queryValue(key, "InstallPath", type, buffer, small), kErrorMoreData);
    EXPECT_EQ(small, 14U);
    EXPECT_EQ(registry().queryValue(key, "Missing", type, buffer, size), kErrorFileNotFound);
    EXPECT_EQ(registry().closeKey(key), kErrorSuccess);
    // The first close ended the handle's life, so closing it again is an error rather than a
    // silent success.
    EXPECT_EQ(registry().closeKey(key), kErrorInvalidHandle);
    EXPECT_EQ(registry().openKey(kHkeyLocalMachine, "SOFTWARE\\Other", kKeyRead, key),
              kErrorFileNotFound);
}

TEST(Services, EachThreadHasItsOwnBundle) {
    FakeServices fakes;
    bool otherThreadHadNone = false;
    // The fakes installed on the main thread must not be visible here, so asking for the service
    // raises error 91. The thread only sets a flag, which is read after join and therefore without
    // a race; the assertion stays on the main thread.
    std::thread([&] {
        try {
            messageBoxService();
        } catch (const AutomationError& e) {
            otherThreadHadNone = e.number() == 91;
        }
    }).join();
    EXPECT_TRUE(otherThreadHadNone);
}

}  // namespace
}  // namespace kelvarin
