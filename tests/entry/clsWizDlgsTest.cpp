// The entry object as the host sees it: creation, the stored dictionary, help, and threads.
#include <gtest/gtest.h>

#include <thread>

#include "automation/Dictionary.h"
#include "component/ComponentState.h"
#include "entry/clsWizDlgs.h"
#include "model/ModelState.h"
#include "platform/PathRules.h"
#include "tests/support/Fakes.h"
#include "ui/HeadlessModalHost.h"

namespace kelvarin {
namespace {

using test::HelpShown;
using test::MessageShown;

// Calls the entry object as a host would, with fake services and a modal host that needs no user,
// and checks return values, component state and the transcript of boxes and help calls. The state
// read through goSD(), gsHelpFile() and the like lives outside the entry object and belongs to the
// thread. Creating an entry object resets part of it, so the order of creation, SetHelpFile and
// OpenTopic decides the outcome. Failures come back as an empty result plus a message box titled
// with the operation.
MessageShown okBox(Text title, Text text) {
    return {std::move(title), std::move(text), MsgButtons::Ok, MsgIcon::None, MsgAnswer::Ok};
}

const MessageShown kNotAvailable = okBox(u"Kelvarin", u"Vintrel online help is not available.");

class WizDlgs : public ::testing::Test {
  protected:
    // Every display closes at once, as a user closing the editor by its close box.
    WizDlgs() { ui::installModalHost(std::make_shared<ui::HeadlessModalHost>()); }

    // As a member it is constructed before the constructor body runs, so the fakes exist by the
    // time the modal host is installed.
    test::FakeServices fakes;
};

TEST_F(WizDlgs, CreationFillsTheTablesAndLooksUpR) {
    // The registry value and the folder must be in place before the object is created, because
    // creation itself does the lookup.
    fakes.reg->setString("HKLM\\SOFTWARE\\R-core\\R", "InstallPath", "/opt/R");
    const Text include = Text(u"/opt/R") + nativeSeparator() + u"include";
    fakes.fs->addFolder(include);
    clsWizDlgs wiz;
    EXPECT_EQ(gPropTypeNames().size(), 8U);
    EXPECT_EQ(gsRIncludeDir(), include);
    EXPECT_TRUE(fakes.transcript->entries().empty());
}

TEST_F(WizDlgs, DialogsStoreTheDictionaryAndReturnEmpty) {
    clsWizDlgs wiz;
    const auto first = std::make_shared<Dictionary>();
    const auto second = std::make_shared<Dictionary>();
    EXPECT_TRUE(wiz.DisplayDialog(first).isEmpty());
    EXPECT_EQ(goSD(), first);
    // LoadPDS opens a file chooser. Cancelling it still leaves the new dictionary stored.
    fakes.files->cancel();
    EXPECT_TRUE(wiz.LoadPDS(second).isEmpty());
    EXPECT_EQ(goSD(), second);
    // A count of 1 means that only this test's own pointer is left.
    EXPECT_EQ(first.use_count(), 1) << "the previous dictionary is released";
}

TEST_F(WizDlgs, HelpFileLocationFromEachRootForm) {
    struct Row {
        Text root;
        Text helpFile;
    };
    const bool slashSeparates = isPathSeparator(u'/');
    // What follows the last separator is replaced by the help file name: "wizard.exe" is dropped
    // from the first root, while a root ending in a separator just gets the name appended. With no
    // separator the bare name remains.
    const Row rows[] = {
        {u"C:\\Tools\\Wizard\\wizard.exe", u"C:\\Tools\\Wizard\\FunctionPluginHelp.chm"},
        {u"C:\\Tools\\Wizard\\", u"C:\\Tools\\Wizard\\FunctionPluginHelp.chm"},
        {u"wizard.exe", u"FunctionPluginHelp.chm"},
        {u"", u"FunctionPluginHelp.chm"},
        // Host paths with slashes have folders only where the slash separates them (POSIX).
        {u"/opt/vintrel/bin/vintrel",
         slashSeparates ? u"/opt/vintrel/bin/FunctionPluginHelp.chm" : u"FunctionPluginHelp.chm"},
        {u"/opt/vintrel/",
         slashSeparates ? u"/opt/vintrel/FunctionPluginHelp.chm" : u"FunctionPluginHelp.chm"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(toUtf8(row.root));
        fakes.transcript->clear();
        // A fresh object turns the help flag off, so a row cannot pass on the flag left by the row
        // before it.
        clsWizDlgs wiz;
        fakes.fs->addFile(row.helpFile);
        EXPECT_TRUE(wiz.SetHelpFile(row.root).isEmpty());
        EXPECT_EQ(gsHelpFile(), row.helpFile);
        EXPECT_TRUE(wiz.OpenTopic(1010).isEmpty());
        EXPECT_EQ(fakes.transcript->entries(),
                  (std::vector<test::TranscriptEntry>{HelpShown{0, row.helpFile, 15, 1010}}));
    }
}

TEST_F(WizDlgs, HelpIsNotAvailableUntilAFoundHelpFileForThisObject) {
    const Text helpFile = u"C:\\V\\FunctionPluginHelp.chm";
    fakes.fs->addFile(helpFile);
    clsWizDlgs wiz;
    wiz.OpenTopic(1010);                    // before any SetHelpFile
    wiz.SetHelpFile(u"C:\\W\\wizard.exe");  // no such file
    wiz.OpenTopic(1010);
    wiz.SetHelpFile(u"C:\\V\\wizard.exe");
    wiz.OpenTopic(-1);  // sign-extended, not 65535
    // The flag is shared by the objects of a thread, so creating this one also ends help for the
    // first, whose next OpenTopic shows the box.
    clsWizDlgs another;
    wiz.OpenTopic(1011);
    EXPECT_EQ(fakes.transcript->entries(),
              (std::vector<test::TranscriptEntry>{kNotAvailable, kNotAvailable,
                                                  HelpShown{0, helpFile, 15, -1}, kNotAvailable}));
    EXPECT_EQ(gsHelpFile(), helpFile) << "a new object keeps the path but not the flag";
}

TEST_F(WizDlgs, HelpFailuresAreReportedUnderTheirOperations) {
    const Text helpFile = u"C:\\v\\FunctionPluginHelp.chm";
    fakes.fs->addFile(helpFile);
    clsWizDlgs wiz;
    wiz.SetHelpFile(u"C:\\v\\vintrel");
    // Armed only after a first successful SetHelpFile, so that the flag is already on when the
    // file check fails.
    fakes.fs->failWith(AutomationError(err::kPermissionDenied, u"Permission denied"));
    EXPECT_TRUE(wiz.SetHelpFile(u"C:\\w\\vintrel").isEmpty());
    EXPECT_EQ(gsHelpFile(), u"C:\\w\\FunctionPluginHelp.chm") << "the new path is already set";
    EXPECT_TRUE(gbHelpAvailable()) << "the flag keeps its previous value";
    // OpenTopic gets as far as the viewer only because the flag survived the failure above.
    fakes.help->failWith(AutomationError(err::kInvalidCall, u"no viewer"));
    EXPECT_TRUE(wiz.OpenTopic(1).isEmpty());
    EXPECT_EQ(fakes.transcript->messages(),
              (std::vector<MessageShown>{okBox(u"Error in SetHelpFile", u"0x46: Permission denied"),
                                         okBox(u"Error in OpenTopic", u"0x5: no viewer")}));
}

TEST_F(WizDlgs, ASecondThreadHasItsOwnFreshState) {
    fakes.fs->addFile(u"C:\\v\\FunctionPluginHelp.chm");
    clsWizDlgs wiz;
    wiz.SetHelpFile(u"C:\\v\\vintrel");
    wiz.DisplayDialog(std::make_shared<Dictionary>());
    // Set after creation, which does its own lookup, so that the second thread has a distinct
    // value to miss.
    modelState().gsRIncludeDir = u"/opt/R/include";

    struct Seen {
        bool noDictionary, noHelp, noTables, noRFolder;
        std::vector<MessageShown> messages;
    } seen{};
    std::thread([&] {
        test::FakeServices own;
        // The state is read before this thread creates an entry object, since creation fills the
        // name tables.
        seen.noDictionary = goSD() == nullptr;
        seen.noHelp = gsHelpFile().empty() && !gbHelpAvailable();
        seen.noTables = gDataTypeNames().empty() && gRReservedWords().empty();
        seen.noRFolder = gsRIncludeDir().empty();
        clsWizDlgs threadWiz;
        threadWiz.OpenTopic(1010);
        // Results are copied out and compared after join(), which guarantees that the thread's
        // writes are complete when they are read.
        seen.messages = own.transcript->messages();
    }).join();

    EXPECT_TRUE(seen.noDictionary);
    EXPECT_TRUE(seen.noHelp);
    EXPECT_TRUE(seen.noTables);
    EXPECT_TRUE(seen.noRFolder);
    EXPECT_EQ(seen.messages, (std::vector<MessageShown>{kNotAvailable}));
    EXPECT_NE(goSD(), nullptr) << "this thread's state is untouched";
    EXPECT_TRUE(gbHelpAvailable());
    EXPECT_EQ(gsRIncludeDir(), u"/opt/R/include");
}

}  // namespace
}  // namespace kelvarin
