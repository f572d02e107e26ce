// The editor without a mouse: grid cells moved to and opened by keys, buttons pressed by Enter,
// and a list entry chosen by typing its name.
#include <gtest/gtest.h>

#include "tests/editor/GridTesting.h"
#include "ui/Keys.h"

namespace kelvarin::test {
namespace {

namespace keys = ui::keys;

// Replays what a user without a mouse can do in the dialog and checks that the grids, editors,
// buttons and mode options end up as they would after clicks. A key goes to the control that has
// the focus, so scripts first call focus() or rely on the focus an earlier step left. Moving in a
// grid updates the current row and column in state() and the marker in column 0, and it runs the
// pending commit first, which can refuse the move.
class KeyboardUseTest : public EditorTest {};

TEST_F(KeyboardUseTest, AKeyOnTheCurrentCellOpensItsEditorAsAClickDoes) {
    struct Row {
        const char* name;
        int16_t key;
        // The character the key produces, or 0 for a key that types nothing.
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
            // Down has moved from row 1 to row 2, whose name is y. Enter and F2 open the editor
            // with that name selected, so the selection length is 1; a typed letter becomes the
            // whole text and nothing is selected.
            d.key(row.key, 0, row.typed);
            const frmFuncDlg& f = dlg();
            EXPECT_EQ(shownEditor(f), "edtGrid");
            EXPECT_TRUE(f.edtGrid.hasFocus());
            EXPECT_EQ(f.edtGrid.text(), row.text);
            EXPECT_EQ(f.edtGrid.selLength(), row.selLength);
            EXPECT_EQ(f.state().iCurParamRow, 2);
            // The marker in column 0 must follow the row the keys reached, not only the stored row
            // number.
            EXPECT_EQ(f.grdParams.text(2, 0), u">>");
        });
    }
}

TEST_F(KeyboardUseTest, AFunctionIsEditedAndCommittedWithKeysAlone) {
    runDialog(validFunction(), [&](Driver& d) {
        d.focus(u"grdParams");
        d.key('N', 0, u'n');  // row 1's name: "n", then the rest typed
        // The cell ends up as number, not nnumber, so this text takes the place of the n that
        // opened the editor.
        d.type(u"edtGrid", u"number");
        d.key(keys::kReturn);  // commits; the focus goes to OK
        const frmFuncDlg& f = dlg();
        EXPECT_TRUE(f.OKButton.hasFocus());
        EXPECT_TRUE(d.form().isShown()) << "the commit's Enter does not press OK";
        // Two separate presses are needed: the first ends the edit and only the second, now on OK,
        // closes the form.
        d.key(keys::kReturn);  // now on the focused OK
        EXPECT_FALSE(d.form().isShown());
    });
    EXPECT_TRUE(shown().empty());
    // Within this file keys means ui::keys, so the names of the sd items need the full
    // qualification.
    EXPECT_EQ(sd->item(numberedKey(kelvarin::keys::kParamName, 1)), Variant(u"number"));
    EXPECT_TRUE(sd->exists(Text(kelvarin::keys::kOK)));
}

TEST_F(KeyboardUseTest, EnterPressesTheFocusedButtonNotOk) {
    runDialog(validFunction(), [&](Driver& d) {
        d.focus(u"CancelButton");
        d.key(keys::kReturn);
        EXPECT_FALSE(d.form().isShown()) << "Cancel ran";
    });
    // A cancelled dialog leaves no OK key, which is how a cancel is told apart from an accept.
    EXPECT_FALSE(sd->exists(Text(kelvarin::keys::kOK)));
}

TEST_F(KeyboardUseTest, MovingPastTheLastVisibleRowScrollsAndCommitsAsAScroll) {
    runDialog(withParams(7), [&](Driver& d) {
        d.clickCell(u"grdParams", 5, 1);
        d.type(u"edtGrid", u"renamed");
        // Takes the focus out of the editor, so that Down moves the current cell while the new
        // name is still pending.
        d.focus(u"grdParams");
        d.key(keys::kDown);
        const frmFuncDlg& f = dlg();
        EXPECT_EQ(f.grdParams.row(), 6);
        // With row 2 on top, row 6 would be the fifth in view and cut off. With row 3 on top it is
        // the fourth and shows in full.
        EXPECT_EQ(f.grdParams.topRow(), 3) << "the fifth row shows only in part";
        EXPECT_EQ(shownEditor(f), "none") << "the scroll committed the pending name";
        EXPECT_EQ(f.grdParams.text(5, 1), u"renamed");
    });
}

// Case is ignored when matching, but the cell receives the spelling of the list entry: STRING is
// stored as string. The whole name is still required.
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
        // The default value is chosen from a list only when the property is boolean, so the row
        // that edits column 3 of the property grid needs prBool. The data type row gets it too,
        // without using the property.
        funcData.props = {{u"flag", row.col == 3 ? prBool : prLong, u"false", u""}};
        runDialog(funcData, [&](Driver& d) {
            d.clickCell(row.grid, 1, row.col);
            d.type(u"cbGrid", row.typed);
            // Leaving for another box is what commits the typed text; typing alone does not store
            // it.
            d.click(u"txtFuncDesc");
            const frmFuncDlg& f = dlg();
            const ui::Grid& grid = *d.form().findAs<ui::Grid>(row.grid);
            EXPECT_EQ(grid.text(1, row.col), row.cell);
            EXPECT_EQ(shownEditor(f), "none");
        });
        EXPECT_TRUE(shown().empty());
    }
}

// From row 1, Down reaches row 2 and Page Down row 5, four rows further. End changes only the
// column, to 4, while Ctrl+End also goes to the last row, 7.
TEST_F(KeyboardUseTest, AKeyMoveMakesTheRowCurrentWithoutOpeningAnEditor) {
    struct Row {
        const char* name;
        const char16_t* grid;
        int16_t key;
        int16_t row;  // the current row afterwards
        int16_t col;
    };
    const Row rows[] = {
        {"down", u"grdParams", keys::kDown, 2, 1},
        {"page down", u"grdParams", keys::kPageDown, 5, 1},
        {"ctrl+end", u"grdParams", keys::kEnd, 7, 4},
        {"end stays on the row", u"grdParams", keys::kEnd, 1, 4},
        {"property grid, down", u"grdProps", keys::kDown, 2, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        FuncRow funcData = withParams(7);
        // Three properties give the property grid a second row for Down to reach.
        funcData.props = withProps(3).props;
        runDialog(funcData, [&](Driver& d) {
            d.focus(row.grid);
            // The row's name decides whether Ctrl is held, so a renamed row must keep or drop the
            // ctrl prefix to match its key.
            const bool ctrl = std::string(row.name).starts_with("ctrl");
            d.key(row.key, ctrl ? keys::kCtrlMask : int16_t{0});
            const frmFuncDlg& f = dlg();
            const ui::Grid& grid = *d.form().findAs<ui::Grid>(row.grid);
            const bool params = grid.name() == u"grdParams";
            // Each grid has its own current row and column in the state, so the pair to read
            // depends on the grid under test.
            EXPECT_EQ(params ? f.state().iCurParamRow : f.state().iCurPropRow, row.row);
            EXPECT_EQ(params ? f.state().iCurParamCol : f.state().iCurPropCol, row.col);
            // Checking each data row, not just the current one, also catches a marker left behind
            // on the row the move started from.
            for (int16_t r = 1; r < grid.rows(); ++r)
                EXPECT_EQ(grid.text(r, 0), r == row.row ? u">>" : u"") << "row " << r;
            EXPECT_EQ(shownEditor(f), "none");
            EXPECT_TRUE(grid.hasFocus());
        });
    }
}

TEST_F(KeyboardUseTest, DeleteAfterPageDownDeletesTheRowTheKeysReached) {
    runDialog(withParams(7), [&](Driver& d) {
        d.focus(u"grdParams");
        d.key(keys::kPageDown);
        // The name must be read before the deletion, because afterwards the row number would refer
        // to another parameter.
        const Text reached = dlg().grdParams.text(dlg().grdParams.row(), 1);
        d.click(u"cmdDelParam");
        const frmFuncDlg& f = dlg();
        for (int16_t r = 1; r < f.grdParams.rows(); ++r)
            EXPECT_NE(f.grdParams.text(r, 1), reached) << "row " << r;
        // Row 1 was current before the key. If the button still used that row, p1 would be gone
        // instead of the row reached.
        EXPECT_EQ(f.grdParams.text(1, 1), withParams(7).params[0].name) << "row 1 stays";
    });
}

TEST_F(KeyboardUseTest, AKeyMoveCommitsThePendingEditFirst) {
    struct Row {
        const char* name;
        Text typed;
        // Also tells whether the commit succeeded: 2 means the name was accepted and Down went
        // through, 1 means the move was refused.
        int16_t currentRow;  // afterwards
        const char* editor;
    };
    const Row rows[] = {
        {"a valid name is stored, and the row moves", u"renamed", 2, "none"},
        {"an invalid name keeps its editor and the row", u"", 1, "edtGrid"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        fakes.transcript->clear();
        runDialog(withParams(3), [&](Driver& d) {
            d.clickCell(u"grdParams", 1, 1);
            d.type(u"edtGrid", row.typed);
            d.focus(u"grdParams");
            d.key(keys::kDown);
            const frmFuncDlg& f = dlg();
            EXPECT_EQ(f.state().iCurParamRow, row.currentRow);
            EXPECT_EQ(shownEditor(f), row.editor);
            if (row.currentRow == 2) {
                EXPECT_EQ(f.grdParams.text(1, 1), row.typed);
            }
        });
        // Exactly one of the two must hold: the row moved, or a message was shown.
        EXPECT_EQ(shown().empty(), row.currentRow == 2) << "the rejected name is reported";
    }
}

TEST_F(KeyboardUseTest, EnterOpensACellInPartOfViewWhereItIs) {
    // The vertical bar covers the end of the I/O column; the grid has no horizontal bar.
    runDialog(withParams(5), [&](Driver& d) {
        const frmFuncDlg& f = dlg();
        d.clickCell(u"grdParams", 1, 4);
        // A copy, so it still holds the clicked position after the editor has closed and opened
        // again.
        const ui::Rect clicked = f.cbGrid.formRect();
        d.click(u"cmdMvParamUp");  // commits and focuses the grid
        d.key(keys::kReturn);
        // Column 1 must stay leftmost. Scrolling to bring the whole I/O column into view would
        // shift the grid with no bar to move it back.
        EXPECT_EQ(f.grdParams.leftCol(), 1);
        EXPECT_EQ(shownEditor(f), "cbGrid");
        EXPECT_EQ(f.cbGrid.formRect(), clicked) << "where the click placed it";
        d.focus(u"grdParams");
        d.key(keys::kEnd);
        EXPECT_EQ(f.grdParams.leftCol(), 1) << "no key scrolls without a bar";
        d.clickCell(u"grdParams", 1, 1);  // column 1 is still in view
    });
}

// The options form a ring in the order Simple, Table, Aggregation. Down and Right go forward, Up
// goes back, and both ends wrap.
TEST_F(KeyboardUseTest, ArrowsAmongTheModeOptionsChooseAsAClickDoes) {
    struct Row {
        const char* name;
        const char16_t* from;
        int16_t key;
        enumFuncMode mode;
    };
    const Row rows[] = {
        {"simple, down: table", u"radSimple", keys::kDown, fmTable},
        {"table, right: aggregation", u"radTable", keys::kRight, fmAggregation},
        {"aggregation, down wraps to simple", u"radAgg", keys::kDown, fmSimple},
        {"simple, up wraps to aggregation", u"radSimple", keys::kUp, fmAggregation},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        runDialog(validFunction(), [&](Driver& d) {
            d.click(row.from);  // chosen; its Click moves the focus to OK
            // The click has already passed the focus to OK, so it must return to the option or the
            // arrow key would go to the button.
            d.focus(row.from);
            d.key(row.key);
            const frmFuncDlg& f = dlg();
            EXPECT_EQ(f.radSimple.value(), row.mode == fmSimple);
            EXPECT_EQ(f.radTable.value(), row.mode == fmTable);
            EXPECT_EQ(f.radAgg.value(), row.mode == fmAggregation);
            EXPECT_TRUE(f.OKButton.hasFocus()) << "the mode's Click moved the focus on";
            d.click(u"OKButton");
        });
        // The value written by OK confirms that the arrow changed the mode itself and not just the
        // option that appears chosen.
        EXPECT_EQ(sd->item(Text(kelvarin::keys::kMode)), Variant(int32_t{row.mode}));
    }
}

TEST_F(KeyboardUseTest, F1AsksForTheHelpTopicAsTheHelpButtonDoes) {
    struct Row {
        const char* name;
        int16_t operation;
        int32_t topic;
    };
    const Row rows[] = {{"adding", 0, 1010}, {"editing", 1, 1011}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        fakes.transcript->clear();
        gbHelpAvailable(true);
        gsHelpFile(u"/v/FunctionPluginHelp.chm");
        // Must follow removeAll, which would wipe it. The operation selects the topic: 0 gives
        // 1010 and 1 gives 1011.
        sd->setItem(Text(kelvarin::keys::kOperation), row.operation);
        runDialog(validFunction(), [&](Driver& d) {
            d.clickCell(u"grdParams", 1, 1);
            // An empty name would be rejected by a commit, so any commit caused by F1 would add a
            // message to the transcript.
            d.type(u"edtGrid", u"");
            d.key(keys::kF1);
            EXPECT_TRUE(dlg().state().bEditingParam) << "F1 commits nothing";
            EXPECT_TRUE(d.form().isShown());
        });
        // One entry means the help call alone, with no message beside it. It is an assertion
        // because the next check reads entry 0.
        ASSERT_EQ(fakes.transcript->entries().size(), 1U);
        EXPECT_EQ(std::get<HelpShown>(fakes.transcript->entries()[0]),
                  (HelpShown{0, u"/v/FunctionPluginHelp.chm", 15, row.topic}));
    }
}

}  // namespace
}  // namespace kelvarin::test
