// The editor without a mouse: grid cells moved to and opened by keys, buttons pressed by Enter,
// and a list entry chosen by typing its name.
#include <gtest/gtest.h>

#include "tests/editor/GridTesting.h"
#include "ui/Keys.h"

namespace kelvarin::test {
namespace {

namespace keys = ui::keys;

class KeyboardUseTest : public EditorTest {};

TEST_F(KeyboardUseTest, AKeyOnTheCurrentCellOpensItsEditorAsAClickDoes) {
    struct Row {
        const char* name;
        int16_t key;
        char16_t typed;
        Text text;          // the editor's text
        int32_t selLength;  // all of it selected, or the caret behind the typed character
    };
    const Row rows[] = {
        {"Enter", keys::kReturn, 0, u"y", 1},
        {"F2", keys::kF2, 0, u"y", 1},
        {"a typed letter replaces the name", 'Q', u'q', u"q", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        runDialog(validFunction(), [&](Driver& d) {
            d.focus(u"grdParams");
            d.key(keys::kDown);
            d.key(row.key, 0, row.typed);
            const frmFuncDlg& f = dlg();
            EXPECT_EQ(shownEditor(f), "edtGrid");
            EXPECT_TRUE(f.edtGrid.hasFocus());
            EXPECT_EQ(f.edtGrid.text(), row.text);
            EXPECT_EQ(f.edtGrid.selLength(), row.selLength);
            EXPECT_EQ(f.state().iCurParamRow, 2);
            EXPECT_EQ(f.grdParams.text(2, 0), u">>");
        });
    }
}

TEST_F(KeyboardUseTest, AFunctionIsEditedAndCommittedWithKeysAlone) {
    runDialog(validFunction(), [&](Driver& d) {
        d.focus(u"grdParams");
        d.key('N', 0, u'n');  // row 1's name: "n", then the rest typed
        d.type(u"edtGrid", u"number");
        d.key(keys::kReturn);  // commits; the focus goes to OK
        const frmFuncDlg& f = dlg();
        EXPECT_TRUE(f.OKButton.hasFocus());
        EXPECT_TRUE(d.form().isShown()) << "the commit's Enter does not press OK";
        d.key(keys::kReturn);  // now on the focused OK
        EXPECT_FALSE(d.form().isShown());
    });
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(sd->item(numberedKey(kelvarin::keys::kParamName, 1)), Variant(u"number"));
    EXPECT_TRUE(sd->exists(Text(kelvarin::keys::kOK)));
}

TEST_F(KeyboardUseTest, EnterPressesTheFocusedButtonNotOk) {
    runDialog(validFunction(), [&](Driver& d) {
        d.focus(u"CancelButton");
        d.key(keys::kReturn);
        EXPECT_FALSE(d.form().isShown()) << "Cancel ran";
    });
    EXPECT_FALSE(sd->exists(Text(kelvarin::keys::kOK)));
}

TEST_F(KeyboardUseTest, MovingPastTheLastVisibleRowScrollsAndCommitsAsAScroll) {
    runDialog(withParams(7), [&](Driver& d) {
        d.clickCell(u"grdParams", 5, 1);
        d.type(u"edtGrid", u"renamed");
        d.focus(u"grdParams");
        d.key(keys::kDown);
        const frmFuncDlg& f = dlg();
        EXPECT_EQ(f.grdParams.row(), 6);
        EXPECT_EQ(f.grdParams.topRow(), 3) << "the fifth row shows only in part";
        EXPECT_EQ(shownEditor(f), "none") << "the scroll committed the pending name";
        EXPECT_EQ(f.grdParams.text(5, 1), u"renamed");
    });
}

TEST_F(KeyboardUseTest, TypingAnEntrysNameIgnoringCaseChoosesIt) {
    struct Row {
        const char* name;
        const char16_t* grid;
        int16_t col;
        Text typed;
        Text cell;
    };
    const Row rows[] = {
        {"parameter type", u"grdParams", 2, u"vector", u"Vector"},
        {"data type", u"grdParams", 3, u"STRING", u"string"},
        {"direction", u"grdParams", 4, u"Output", u"Output"},
        {"property type", u"grdProps", 2, u"Boolean", u"boolean"},
        {"boolean default value", u"grdProps", 3, u"TRUE", u"true"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        FuncRow funcData = validFunction();
        funcData.props = {{u"flag", row.col == 3 ? prBool : prLong, u"false", u""}};
        runDialog(funcData, [&](Driver& d) {
            d.clickCell(row.grid, 1, row.col);
            d.type(u"cbGrid", row.typed);
            d.click(u"txtFuncDesc");
            const frmFuncDlg& f = dlg();
            const ui::Grid& grid = *d.form().findAs<ui::Grid>(row.grid);
            EXPECT_EQ(grid.text(1, row.col), row.cell);
            EXPECT_EQ(shownEditor(f), "none");
        });
        EXPECT_TRUE(shown().empty());
    }
}

}  // namespace
}  // namespace kelvarin::test
