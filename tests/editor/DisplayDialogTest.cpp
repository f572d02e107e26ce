// The host's way in: DisplayDialog shows the thread's editor modally on the dictionary it got.
#include <gtest/gtest.h>

#include <thread>

#include "automation/ThreadContext.h"
#include "entry/clsWizDlgs.h"
#include "tests/editor/EditorFixture.h"

namespace kelvarin::test {
namespace {

using Driver = ui::UserActionDriver;

// Calls DisplayDialog as a host would and looks at what it returns, which dictionary goSD then
// holds and whether OK was written. The call is modal and returns after the editor has closed, so
// the script that closes it must be queued first.
class DisplayDialogTest : public EditorTest {};

TEST_F(DisplayDialogTest, ReturnsEmptyAfterOkAndAfterCancelAndOnlyOkWritesOk) {
    clsWizDlgs wiz;
    putFunction(*sd, validFunction());
    host->enqueue([](Driver& d) { d.click(u"OKButton"); });
    EXPECT_TRUE(wiz.DisplayDialog(sd).isEmpty());
    EXPECT_EQ(goSD(), sd);
    EXPECT_EQ(sd->item(Text(keys::kOK)), Variant(u"OK"));

    const auto other = std::make_shared<Dictionary>();
    putFunction(*other, validFunction());
    host->enqueue([](Driver& d) { d.click(u"CancelButton"); });
    // An empty result comes back for OK and Cancel alike, so a caller has to look for the OK key
    // to tell them apart.
    EXPECT_TRUE(wiz.DisplayDialog(other).isEmpty());
    EXPECT_EQ(goSD(), other);
    EXPECT_FALSE(other->exists(Text(keys::kOK)));
    EXPECT_EQ(host->displays(), 2);
}

TEST_F(DisplayDialogTest, WithoutAModalHostTheCallFailsToItsCaller) {
    clsWizDlgs wiz;
    // Kept so that the fixture's host can be put back after the failure.
    const auto previous = ui::installModalHost(nullptr);
    try {
        wiz.DisplayDialog(sd);
        ADD_FAILURE() << "DisplayDialog returned without a modal host";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.number(), err::kObjectNotSet);
    }
    ui::installModalHost(previous);
    EXPECT_EQ(goSD(), sd) << "the dictionary was stored before the failure";
    EXPECT_TRUE(shown().empty());
}

TEST_F(DisplayDialogTest, EachThreadHasItsOwnEditor) {
    const frmFuncDlg* mine = &FuncDlg();
    const frmFuncDlg* theirs = nullptr;
    std::thread([&] {
        const ThreadContext context;
        theirs = &FuncDlg();
    }).join();
    // The other thread is joined by now, so only its editor's address is compared.
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(&FuncDlg(), mine) << "one editor serves every call of a thread";
}

}  // namespace
}  // namespace kelvarin::test
