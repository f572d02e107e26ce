// The commit that every requesting action runs first: a rejected pending edit keeps its
// editor and the focus, and the action that asked does not happen.
#include <gtest/gtest.h>

#include <functional>

#include "tests/editor/EditorFixture.h"
#include "ui/Keys.h"

namespace kelvarin::test {
namespace {

using Driver = ui::UserActionDriver;

// Leaves an invalid or a valid value in an open cell editor and then triggers something else, to
// see whether the commit in front of that action lets it through. The dialog state is checked
// inside the script, while the dialog is open; messages and the dictionary are checked after it
// has ended. The last test covers a commit requested while another is still running.
class CheckForEditingTest : public EditorTest {};

const MessageShown kEmptyName =
    okBox(u"Error in NameIsValid", u"Please enter a valid parameter name.");

TEST_F(CheckForEditingTest, ARejectedEditStopsTheActionThatAskedForTheCommit) {
    struct Row {
        const char* name;
        // The action runs with the rejected edit pending, and unchanged checks what it would have
        // altered. The last two rows have nothing of their own to check beyond the common
        // conditions.
        Script action;
        std::function<void(const frmFuncDlg&)> unchanged;
    };
    const Row rows[] = {
        {"Add parameter", [](Driver& d) { d.click(u"cmdAddParam"); },
         [](const frmFuncDlg& f) { EXPECT_EQ(f.grdParams.rows(), 3); }},
        {"Delete parameter", [](Driver& d) { d.click(u"cmdDelParam"); },
         [](const frmFuncDlg& f) { EXPECT_EQ(f.state().iParamRows, 2); }},
        {"Move parameter down", [](Driver& d) { d.click(u"cmdMvParamDwn"); },
         [](const frmFuncDlg& f) { EXPECT_EQ(f.grdParams.text(2, 1), u"y"); }},
        {"Add property", [](Driver& d) { d.click(u"cmdAddProp"); },
         [](const frmFuncDlg& f) { EXPECT_EQ(f.state().iPropRows, 1); }},
        {"Delete property", [](Driver& d) { d.click(u"cmdDelProp"); },
         [](const frmFuncDlg& f) { EXPECT_EQ(f.state().iPropRows, 1); }},
        {"another parameter cell", [](Driver& d) { d.clickCell(u"grdParams", 2, 4); },
         [](const frmFuncDlg& f) { EXPECT_EQ(f.state().iCurParamCol, 1); }},
        {"a property cell", [](Driver& d) { d.clickCell(u"grdProps", 1, 1); },
         [](const frmFuncDlg& f) { EXPECT_FALSE(f.state().bEditingProp); }},
        {"OK", [](Driver& d) { d.click(u"OKButton"); },
         [](const frmFuncDlg& f) { EXPECT_TRUE(f.form().isShown()); }},
        {"Enter", [](Driver& d) { d.key(ui::keys::kReturn); }, [](const frmFuncDlg&) {}},
        {"the name box", [](Driver& d) { d.click(u"txtFuncName"); }, [](const frmFuncDlg&) {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fakes.transcript->clear();
        sd->removeAll();
        FuncRow funcData = validFunction();
        // The property rows need an existing property, since there would be nothing to delete or
        // click without one.
        funcData.props = {{u"limit", prLong, u"10", u""}};
        runDialog(funcData, [&](Driver& d) {
            d.clickCell(u"grdParams", 1, 1);
            // Typing the empty text only fills the editor. It is judged when the action asks for
            // the commit.
            d.type(u"edtGrid", u"");
            row.action(d);
            const frmFuncDlg& f = dlg();
            EXPECT_TRUE(f.edtGrid.visible());
            // Several actions click another control, so the focus has to be brought back to the
            // editor for the user to correct the name.
            EXPECT_TRUE(d.form().focused() == &f.edtGrid);
            EXPECT_TRUE(f.state().bEditingParam);
            EXPECT_EQ(f.state().iCurParamRow, 1);
            // The grid keeps the old name because the empty text was refused before it was stored.
            EXPECT_EQ(f.grdParams.text(1, 1), u"x");
            row.unchanged(f);
        });
        // Exactly one message for each action: none of them may lead to a second commit that
        // complains again.
        EXPECT_EQ(shown(), (std::vector<MessageShown>{kEmptyName}));
        // An OK key would tell the host that the function had been accepted.
        EXPECT_FALSE(sd->exists(Text(keys::kOK)));
    }
}

TEST_F(CheckForEditingTest, AStoredEditHidesTheEditorAndHandsTheFocusToItsGrid) {
    runDialog(validFunction(), [&](Driver& d) {
        d.clickCell(u"grdParams", 1, 1);
        d.type(u"edtGrid", u"first");
        d.click(u"cmdMvParamDwn");
        const frmFuncDlg& f = dlg();
        EXPECT_FALSE(f.edtGrid.visible() || f.cbGrid.visible());
        EXPECT_FALSE(f.state().bEditingParam);
        // This shows the order: the commit stores "first" in row 1, and only then does the move
        // carry it to row 2. The other way round, the name would land in the wrong parameter.
        EXPECT_EQ(f.grdParams.text(2, 1), u"first") << "the stored name moved down";
        EXPECT_TRUE(d.form().focused() == &f.cmdMvParamDwn);
    });
    EXPECT_TRUE(shown().empty());
}

TEST_F(CheckForEditingTest, ACommitAskedForInsideARunningOneIsNotRunAgain) {
    // A rejected property edit scrolled sideways: the scroll handler's own commit fails, and
    // scrolling the grid back raises Scroll again inside it, whose commit must neither show
    // the message a second time nor run.
    FuncRow funcData = validFunction();
    funcData.props = {{u"limit", prLong, u"10", u""}};
    runDialog(funcData, [&](Driver& d) {
        // Column 3 holds the default value, and clearing its "10" makes the edit one that will be
        // rejected.
        d.clickCell(u"grdProps", 1, 3);
        d.type(u"edtGrid", u"");
        d.scrollHorizontally(u"grdProps", 2);
        const frmFuncDlg& f = dlg();
        // The scroll was undone, so the editor still lies over the cell it belongs to.
        EXPECT_EQ(f.grdProps.leftCol(), 1);
        EXPECT_TRUE(f.edtGrid.visible());
        // The outer commit has ended, so the next action can ask for one again, while the failure
        // stays recorded.
        EXPECT_TRUE(f.state().bCheckIdle);
        EXPECT_TRUE(f.state().bCheckFailed);
    });
    // One message, although the grid scrolled twice: away and back.
    EXPECT_EQ(shown(), (std::vector<MessageShown>{
                           okBox(u"Error in Add Function", u"Please enter a default value.")}));
}

}  // namespace
}  // namespace kelvarin::test
