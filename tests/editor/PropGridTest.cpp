// The property grid: which editor a click opens, the rules of each committed cell (the type
// change rewriting the default value among them), the reserved script row, and Add, Delete,
// Move and scrolling.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/ErrorMessages.h"
#include "platform/PathRules.h"
#include "tests/editor/GridTesting.h"

namespace kelvarin::test {
namespace {

// Fixture for the property grid's tests. propAt reads a property from the dialog's function object
// by its grid row, counting from 1. For the script property the two sides differ by design: the
// object holds the path, the cell shows the file name.
class PropGridTest : public EditorTest {
  protected:
    // The property's fields as the dialog holds them, while it is open.
    static PropRow propAt(int16_t i) {
        const auto p = dlg().state().oFunc->GetProp(i);
        return {p->propName(), p->propType(), p->defValue(), p->propDesc()};
    }
};

const std::vector<Text> kNoList;
// Title of the messages about values, descriptions, list choices, the reserved name and deletion.
// Invalid and conflicting names come under titles of their own.
const Text kAddTitle = u"Error in Add Function";

// A long, a boolean and a string property, the script property, and a parameter named x.
FuncRow mixedProps() {
    // Covers the ways a cell can be edited: n and s take typed values, b a list, and the script
    // row a file dialog. The row numbers 1 to 4 in the tests follow this order. RScriptFile also
    // makes this an R function, and parameter x is there for name conflicts.
    FuncRow funcData;
    funcData.params = {{u"x"}};
    funcData.props = {{u"n", prLong, u"5", u"count"},
                      {u"b", prBool, u"true", u"flag"},
                      {u"s", prBstr, u"abc", u"label"},
                      {u"RScriptFile", prBstr, u"C:\\\\R\\\\run.R", u"R script"}};
    return funcData;
}

// Opens one cell per table row. The editor for a default value depends on the property's type:
// text for n, a list for the boolean b. Name, type and description of the script row open nothing,
// though the row still becomes current. Its default value cell asks for a file and has its own
// test.
TEST_F(PropGridTest, AClickOpensTheEditorOfTheCell) {
    struct Row {
        std::string name;
        int16_t row;
        int16_t col;
        std::string editor;
        std::vector<Text> list;
        int16_t selected;
        bool bEditing;
    };
    const std::vector<Text> rTypes = {u"byte",   u"short",  u"long",   u"float",
                                      u"double", u"string", u"boolean"};
    const Row rows[] = {
        {"name", 1, 1, "edtGrid", kNoList, -1, true},
        {"type: the list without date in an R function", 1, 2, "cbGrid", rTypes, 2, true},
        {"default value", 1, 3, "edtGrid", kNoList, -1, true},
        {"a boolean's default value: the list", 2, 3, "cbGrid", {u"false", u"true"}, 1, true},
        {"description", 3, 4, "edtGrid", kNoList, -1, true},
        {"script row name: nothing", 4, 1, "none", kNoList, -1, false},
        {"script row type: nothing", 4, 2, "none", kNoList, -1, false},
        {"script row description: nothing", 4, 4, "none", kNoList, -1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        runDialog(mixedProps(), [&](Driver& d) {
            d.clickCell(u"grdProps", row.row, row.col);
            const frmFuncDlg& f = dlg();
            EXPECT_EQ(shownEditor(f), row.editor);
            EXPECT_EQ(f.state().bEditingProp, row.bEditing);
            EXPECT_EQ(f.state().iCurPropRow, row.row);
            EXPECT_EQ(f.grdProps.text(row.row, 0), u">>");
            if (row.editor == "cbGrid") {
                EXPECT_EQ(f.cbGrid.list(), row.list);
                EXPECT_EQ(f.cbGrid.listIndex(), row.selected);
                EXPECT_TRUE(d.form().focused() == &f.cbGrid);
            } else if (row.editor == "edtGrid") {
                EXPECT_EQ(f.edtGrid.selectedText(), f.grdProps.text(row.row, row.col));
                EXPECT_TRUE(d.form().focused() == &f.edtGrid);
            }
        });
        // The transcript also records file dialogs, so an empty one shows that no click here asked
        // for a file either.
        EXPECT_TRUE(fakes.transcript->entries().empty());
    }
}

// Without a script property the list has eight entries, with date last at index 7. mixedProps() is
// an R function, so this test needs a function of its own.
TEST_F(PropGridTest, TheTypeListHasDateOutsideRMode) {
    FuncRow funcData;
    funcData.props = {{u"d", prDate, u"1/1/2008", u""}};
    runDialog(funcData, [&](Driver& d) {
        d.clickCell(u"grdProps", 1, 2);
        EXPECT_EQ(dlg().cbGrid.listCount(), 8);
        EXPECT_EQ(dlg().cbGrid.listIndex(), 7);
    });
}

// A click on the script row's default value asks for a file at once. The choice is stored with its
// backslashes doubled and shown as the file name alone: D:\scripts\fit.R is kept as
// D:\\scripts\\fit.R and appears as fit.R. Cancelling leaves the old path.
TEST_F(PropGridTest, TheScriptCellAsksForAScriptAndCancelKeepsIt) {
    struct Row {
        std::string name;
        Text chosen;  // empty: cancelled
        Text cell;
        Text stored;
    };
    const Row rows[] = {
        {"cancelled", u"", u"run.R", u"C:\\\\R\\\\run.R"},
        {"chosen", u"D:\\scripts\\fit.R", u"fit.R", u"D:\\\\scripts\\\\fit.R"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        fakes.transcript->clear();
        modelState().gsRIncludeDir = u"C:\\R\\include";
        if (row.chosen.empty())
            fakes.files->cancel();
        else
            fakes.files->choose(row.chosen);
        runDialog(mixedProps(), [&](Driver& d) {
            d.clickCell(u"grdProps", 4, 3);
            const frmFuncDlg& f = dlg();
            EXPECT_EQ(shownEditor(f), "none");
            EXPECT_EQ(f.grdProps.text(4, 3), row.cell);
            EXPECT_EQ(propAt(4).defValue, row.stored);
            // Still pending until the next commit, which stores nothing more.
            EXPECT_TRUE(f.state().bEditingProp);
            // This click commits the pending script cell, then opens the name of row 1. The flag
            // checked after it is set because of that name editor.
            d.clickCell(u"grdProps", 1, 1);
            EXPECT_EQ(propAt(4).defValue, row.stored);
            EXPECT_TRUE(f.state().bEditingProp);
            EXPECT_EQ(f.state().iCurPropRow, 1);
        });
        // An ASSERT, because the next line reads entry 0 and needs it to exist. Exactly one entry
        // also shows that the commit by the second click did not ask for a file again.
        ASSERT_EQ(fakes.transcript->entries().size(), 1U);
        const auto& dialog = std::get<FileDialogShown>(fakes.transcript->entries()[0]);
        EXPECT_EQ(dialog.title, u"Select R Script file");
        EXPECT_EQ(dialog.filter, u"R Script Files (*.R)|*.R|");
    }
}

// Edits one cell in a fresh dialog, commits it by a click on a field outside the grid, and
// compares the stored property, the cell, the messages and the editor. A rejected value changes
// neither property nor cell, and the editor stays open on it as typed.
TEST_F(PropGridTest, EachCommittedCellFollowsItsRule) {
    struct Row {
        std::string name;
        int16_t row;
        int16_t col;
        Text typed = {};                          // into the text editor, unless pick is set
        // No pick is -1 and not 0, because 0 is the first entry of a list.
        int16_t pick = -1;                        // an entry of the list
        std::vector<MessageShown> messages = {};  // empty: stored
        PropRow stored;                           // the property afterwards
        Text cell;                                // the edited cell afterwards
    };
    // The two sides of the description limit: 101 characters are refused, 100 are stored.
    const Text tooLong(101, u'd');
    const Text longest(100, u'd');
    // Properties 1 and 3 as mixedProps() loads them.
    const PropRow n = {u"n", prLong, u"5", u"count"};
    const PropRow s = {u"s", prBstr, u"abc", u"label"};
    const auto added = [](const Text& text) { return std::vector{okBox(kAddTitle, text)}; };
    const auto conflict = [](const Text& text) {
        return std::vector{okBox(u"Error in NameConflict", text)};
    };
    const auto invalidName =
        std::vector{okBox(u"Error in NameIsValid", u"Please enter a valid property name.")};
    const auto reserved =
        added(u"The specified property name is reserved. Please choose a different name.");
    // Members left out of a row take their defaults, so a row without typed enters an empty text.
    // That is refused as the value of the long n but accepted for the string s. 07 is stored as 7,
    // while 3000000000 is a number beyond the range of a long. rscriptFILE is caught as the
    // reserved name. A type change keeps a number that fits, and also text that is no number: abc
    // stays under long, true under double.
    const Row rows[] = {
        {.name = "a new name",
         .row = 1,
         .col = 1,
         .typed = u"m",
         .stored = {u"m", prLong, u"5", u"count"},
         .cell = u"m"},
        {.name = "its own name", .row = 1, .col = 1, .typed = u"n", .stored = n, .cell = u"n"},
        {.name = "an empty name",
         .row = 1,
         .col = 1,
         .messages = invalidName,
         .stored = n,
         .cell = u"n"},
        {.name = "the reserved name in any case",
         .row = 1,
         .col = 1,
         .typed = u"rscriptFILE",
         .messages = reserved,
         .stored = n,
         .cell = u"n"},
        {.name = "a parameter's name",
         .row = 1,
         .col = 1,
         .typed = u"x",
         .messages = conflict(u"Name conflicts with an existing parameter name."),
         .stored = n,
         .cell = u"n"},
        {.name = "another property's name",
         .row = 1,
         .col = 1,
         .typed = u"b",
         .messages = conflict(u"Name conflicts with an existing property name."),
         .stored = n,
         .cell = u"n"},
        {.name = "a number in its standard form",
         .row = 1,
         .col = 3,
         .typed = u"07",
         .stored = {u"n", prLong, u"7", u"count"},
         .cell = u"7"},
        {.name = "an empty number",
         .row = 1,
         .col = 3,
         .messages = added(u"Please enter a default value."),
         .stored = n,
         .cell = u"5"},
        {.name = "no number",
         .row = 1,
         .col = 3,
         .typed = u"many",
         .messages = added(ErrorMessageText(msg::kIncompatibleValue)),
         .stored = n,
         .cell = u"5"},
        {.name = "out of range",
         .row = 1,
         .col = 3,
         .typed = u"3000000000",
         .messages = added(ErrorMessageText(msg::kLongRange)),
         .stored = n,
         .cell = u"5"},
        {.name = "an empty text",
         .row = 3,
         .col = 3,
         .stored = {u"s", prBstr, u"", u"label"},
         .cell = u""},
        {.name = "a forbidden character",
         .row = 3,
         .col = 3,
         .typed = u"a<b",
         .messages = added(ErrorMessageText(msg::kBadValueChar)),
         .stored = s,
         .cell = u"abc"},
        {.name = "a boolean from the list",
         .row = 2,
         .col = 3,
         .pick = 0,
         .stored = {u"b", prBool, u"false", u"flag"},
         .cell = u"false"},
        {.name = "a description of 100",
         .row = 1,
         .col = 4,
         .typed = longest,
         .stored = {u"n", prLong, u"5", longest},
         .cell = longest},
        {.name = "a description of 101",
         .row = 1,
         .col = 4,
         .typed = tooLong,
         .messages = added(u"Property description limited to 100 characters."),
         .stored = n,
         .cell = u"count"},
        {.name = "type: text that is no number stays",
         .row = 3,
         .col = 2,
         .pick = 2,
         .stored = {u"s", prLong, u"abc", u"label"},
         .cell = u"long"},
        {.name = "type: a number in range stays",
         .row = 1,
         .col = 2,
         .pick = 0,
         .stored = {u"n", prByte, u"5", u"count"},
         .cell = u"byte"},
        {.name = "type: a boolean's text stays under a number type",
         .row = 2,
         .col = 2,
         .pick = 4,
         .stored = {u"b", prDouble, u"true", u"flag"},
         .cell = u"double"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        fakes.transcript->clear();
        runDialog(mixedProps(), [&](Driver& d) {
            d.clickCell(u"grdProps", row.row, row.col);
            if (row.pick >= 0)
                d.pick(u"cbGrid", row.pick);
            else
                d.type(u"edtGrid", row.typed);
            d.click(u"txtFuncName");
            const frmFuncDlg& f = dlg();
            EXPECT_EQ(propAt(row.row), row.stored);
            EXPECT_EQ(f.grdProps.text(row.row, row.col), row.cell);
            // The default value is compared even when another column was edited, because a type
            // change may rewrite it.
            EXPECT_EQ(f.grdProps.text(row.row, 3), row.stored.defValue);
            EXPECT_EQ(f.state().bEditingProp, !row.messages.empty());
            if (!row.messages.empty()) {
                // The two editors have different types. The cast gives the conditional a common
                // one, a reference to their base, so the same lines can check whichever editor the
                // row used.
                const ui::Control& editor =
                    row.pick >= 0 ? static_cast<const ui::Control&>(f.cbGrid) : f.edtGrid;
                EXPECT_TRUE(editor.visible());
                EXPECT_TRUE(d.form().focused() == &editor);
                EXPECT_EQ(f.grdProps.row(), row.row);
                EXPECT_EQ(f.grdProps.col(), row.col);
                if (row.pick < 0) {
                    EXPECT_EQ(f.edtGrid.selectedText(), row.typed) << "kept as typed";
                }
            }
        });
        EXPECT_EQ(shown(), row.messages);
    }
}

// 300 is a number but above 255, the most a byte can hold, so the type change goes through and
// resets the value to 0. In the table above 5 fits a byte and stays. The reset belongs to the
// commit of the type, so the stored property and the row both show it.
TEST_F(PropGridTest, ATypeChangeRewritesTheDefaultValueToFit) {
    FuncRow funcData;
    funcData.props = {{u"big", prDouble, u"300", u""}};
    runDialog(funcData, [&](Driver& d) {
        d.clickCell(u"grdProps", 1, 2);
        d.pickText(u"cbGrid", u"byte");
        d.clickCell(u"grdProps", 1, 1);
        EXPECT_EQ(propAt(1), (PropRow{u"big", prByte, u"0", u""}));
        EXPECT_EQ(rowTexts(dlg().grdProps, 1),
                  (std::vector<Text>{u">>", u"big", u"byte", u"0", u""}));
    });
    EXPECT_TRUE(shown().empty()) << "no message for the rewritten value";
}

// Alignment is set on the cell, so a move has to exchange it along with the texts. The committed
// string value turns LeftBottom in row 1. After the move it is in row 2, and row 1, which now
// holds the number n, is General.
TEST_F(PropGridTest, ACommittedTextValueIsLeftAlignedAndMovesWithItsRow) {
    FuncRow funcData;
    funcData.props = {{u"s", prBstr, u"", u""}, {u"n", prLong, u"1", u""}};
    runDialog(funcData, [&](Driver& d) {
        const ui::Grid& grid = dlg().grdProps;
        d.clickCell(u"grdProps", 1, 3);
        d.type(u"edtGrid", u"text");
        d.clickCell(u"grdProps", 1, 1);
        EXPECT_EQ(grid.cellAlignment(1, 3), ui::CellAlignment::LeftBottom);
        EXPECT_EQ(grid.cellAlignment(1, 1), ui::CellAlignment::General);
        d.click(u"cmdMvPropDwn");
        EXPECT_EQ(grid.cellAlignment(2, 3), ui::CellAlignment::LeftBottom);
        EXPECT_EQ(grid.cellAlignment(1, 3), ui::CellAlignment::General);
    });
}

// A boolean's default value follows the same rule as the type list: yes is neither false nor true,
// so the click on row 1 does not get its editor and true stays stored.
TEST_F(PropGridTest, TypingIntoAListIsAnInvalidSelection) {
    runDialog(mixedProps(), [&](Driver& d) {
        d.clickCell(u"grdProps", 2, 3);
        d.type(u"cbGrid", u"yes");
        d.clickCell(u"grdProps", 1, 1);
        EXPECT_EQ(shownEditor(dlg()), "cbGrid");
        EXPECT_EQ(propAt(2).defValue, u"true");
    });
    EXPECT_EQ(shown(), (std::vector<MessageShown>{
                           okBox(kAddTitle, u"Invalid selection.  Please select from list.")}));
}

// A new property starts as a double with value 0 and an empty description, and its name opens for
// editing. Suggested names skip those that clash without regard to case: prop1 and PROP2 are
// taken, so the third property is prop3.
TEST_F(PropGridTest, AddAppendsADoublePropertyAndOpensItsName) {
    struct Row {
        std::string name;
        std::vector<PropRow> props;
        int16_t row;
        Text added;
    };
    const Row rows[] = {
        {"into the empty row", {}, 1, u"prop1"},
        {"past names that clash ignoring case",
         {{u"prop1", prLong, u"1", u""}, {u"PROP2", prLong, u"1", u""}},
         3,
         u"prop3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        FuncRow funcData;
        funcData.props = row.props;
        runDialog(funcData, [&](Driver& d) {
            d.click(u"cmdAddProp");
            const frmFuncDlg& f = dlg();
            EXPECT_EQ(rowTexts(f.grdProps, row.row),
                      (std::vector<Text>{u">>", row.added, u"double", u"0", u""}));
            EXPECT_EQ(propAt(row.row), (PropRow{row.added, prDouble, u"0", u""}));
            EXPECT_EQ(f.state().iPropRows, row.row);
            EXPECT_EQ(f.grdProps.rows(), row.row + 1);
            EXPECT_EQ(shownEditor(f), "edtGrid");
            EXPECT_EQ(f.edtGrid.selectedText(), row.added);
            EXPECT_TRUE(d.form().focused() == &f.edtGrid);
            EXPECT_TRUE(f.cmdDelProp.enabled());
            EXPECT_EQ(f.cmdMvPropUp.enabled(), row.row > 1);
            EXPECT_EQ(f.cmdMvPropDwn.enabled(), row.row > 1);
        });
    }
}

// A press of Add uses up a number even when the pending edit is refused. The first press takes 1,
// but the empty name blocks the new row. The second commits q and names its row prop2, though no
// prop1 exists.
TEST_F(PropGridTest, AddOverARejectedEditAddsNothingButUsesUpItsNumber) {
    runDialog(withProps(1), [&](Driver& d) {
        const frmFuncDlg& f = dlg();
        d.clickCell(u"grdProps", 1, 1);
        d.type(u"edtGrid", u"");
        d.click(u"cmdAddProp");
        EXPECT_EQ(f.state().iPropRows, 1);
        EXPECT_EQ(f.grdProps.rows(), 2);
        EXPECT_TRUE(d.form().focused() == &f.edtGrid);
        d.type(u"edtGrid", u"q");
        d.click(u"cmdAddProp");
        EXPECT_EQ(f.grdProps.text(2, 1), u"prop2");
    });
    EXPECT_EQ(shown(), (std::vector<MessageShown>{okBox(u"Error in NameIsValid",
                                                        u"Please enter a valid property name.")}));
}

// Four rows fit here, so for the new row 5 the top row becomes 2, which is 5 - 4 + 1. The scroll
// to column 3 has pushed the name column out of view, and the grid must return to column 1 for the
// name editor to lie over its cell.
TEST_F(PropGridTest, AddScrollsToTheNewRowAndFullyLeft) {
    runDialog(withProps(4), [&](Driver& d) {
        d.scrollHorizontally(u"grdProps", 3);
        d.click(u"cmdAddProp");
        const frmFuncDlg& f = dlg();
        EXPECT_EQ(f.grdProps.topRow(), 2);
        EXPECT_EQ(f.grdProps.leftCol(), 1);
        EXPECT_EQ(rowsInView(f.grdProps), (std::vector<int16_t>{2, 3, 4, 5}));
        EXPECT_EQ(f.edtGrid.rect(), (ui::Rect{3425, 6050, 1485, 285}));
    });
}

// For the script property Delete shows a message and leaves rows, marker and buttons as they were.
// Elsewhere the marker stays within the rows left: deleting the last of four puts it on row 3.
// Removing the only property leaves a blank row 1 that is current but has no marker and opens
// nothing.
TEST_F(PropGridTest, DeleteRemovesTheCurrentRowButNeverTheScriptRow) {
    struct Row {
        std::string name;
        FuncRow funcData;
        int16_t current;
        std::vector<Text> names;
        std::vector<Text> markers;
        std::vector<MessageShown> messages;
        bool bDeleteEnabled;
        bool bMoveEnabled;
    };
    FuncRow script = mixedProps();
    const Row rows[] = {
        {"the script property is required",
         script,
         4,
         {u"n", u"b", u"s", u"RScriptFile"},
         {u"", u"", u"", u">>"},
         {okBox(kAddTitle, u"This required property cannot be deleted.")},
         true,
         true},
        {"the last of four moves the marker up",
         withProps(4),
         4,
         {u"q1", u"q2", u"q3"},
         {u"", u"", u">>"},
         {},
         true,
         true},
        {"one of two leaves one", withProps(2), 1, {u"q2"}, {u">>"}, {}, true, false},
        {"the only one leaves an empty row", withProps(1), 1, {u""}, {u""}, {}, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        fakes.transcript->clear();
        runDialog(row.funcData, [&](Driver& d) {
            d.clickCell(u"grdProps", row.current, 2);
            d.click(u"cmdDelProp");
            const frmFuncDlg& f = dlg();
            EXPECT_EQ(columnTexts(f.grdProps, 1), row.names);
            EXPECT_EQ(columnTexts(f.grdProps, 0), row.markers);
            const int16_t count = f.state().oFunc->propCnt();
            EXPECT_EQ(f.state().iPropRows, count);
            EXPECT_EQ(f.cmdDelProp.enabled(), row.bDeleteEnabled);
            EXPECT_EQ(f.cmdMvPropUp.enabled(), row.bMoveEnabled);
            EXPECT_EQ(f.cmdMvPropDwn.enabled(), row.bMoveEnabled);
            EXPECT_EQ(f.grdProps.leftCol(), 1);
            if (count == 0) {
                EXPECT_EQ(rowTexts(f.grdProps, 1), std::vector<Text>(5));
                EXPECT_EQ(f.state().iCurPropRow, 1);
                d.clickCell(u"grdProps", 1, 1);
                EXPECT_EQ(shownEditor(f), "none") << "the empty row opens nothing";
            }
        });
        EXPECT_EQ(shown(), row.messages);
    }
}

// The script property cannot be deleted, but it can move like the others. Its position is looked
// up and not fixed: after the move up it is row 3, and GetRScriptPropIndex has to follow, or the
// loop would expect run.R in the wrong row.
TEST_F(PropGridTest, MovesExchangeTheRowsTheScriptRowAmongThem) {
    struct Row {
        std::string name;
        int16_t current;
        const char16_t* button;
        std::vector<Text> names;
        int16_t currentAfter;
    };
    const std::vector<Text> asLoaded = {u"n", u"b", u"s", u"RScriptFile"};
    const Row rows[] = {
        {"up from the first row: nothing", 1, u"cmdMvPropUp", asLoaded, 1},
        {"down from the last row: nothing", 4, u"cmdMvPropDwn", asLoaded, 4},
        {"the script row up", 4, u"cmdMvPropUp", {u"n", u"b", u"RScriptFile", u"s"}, 3},
        {"down", 1, u"cmdMvPropDwn", {u"b", u"n", u"s", u"RScriptFile"}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        runDialog(mixedProps(), [&](Driver& d) {
            d.clickCell(u"grdProps", row.current, 2);
            d.click(row.button);
            const frmFuncDlg& f = dlg();
            EXPECT_EQ(columnTexts(f.grdProps, 1), row.names);
            for (int16_t i = 1; i <= 4; ++i) {
                EXPECT_EQ(propAt(i).name, row.names[static_cast<std::size_t>(i - 1)]);
                // The script row is the one place where cell and default value differ: the cell
                // shows the file name, the property holds the path.
                EXPECT_EQ(f.grdProps.text(i, 3), i == f.state().oFunc->GetRScriptPropIndex()
                                                     ? u"run.R"
                                                     : propAt(i).defValue);
            }
            EXPECT_EQ(f.state().iCurPropRow, row.currentAfter);
            EXPECT_EQ(f.grdProps.text(row.currentAfter, 0), u">>");
            EXPECT_TRUE(f.state().oFunc->isRFunc());
        });
    }
}

// Four of the six rows fit. With rows 3 to 6 in view, row 3 moves to 2, which becomes the top row.
// With rows 1 to 4 in view, row 4 moves to 5 and the top row goes to 2, the smallest scroll that
// shows it. A scrollTo of 1 is the starting position.
TEST_F(PropGridTest, MovesScrollTheCurrentRowBackIntoView) {
    struct Row {
        std::string name;
        int16_t scrollTo;
        int16_t current;
        const char16_t* button;
        int16_t topRowAfter;
    };
    const Row rows[] = {
        {"up out of view makes it the top row", 3, 3, u"cmdMvPropUp", 2},
        {"down out of view scrolls by one row", 1, 4, u"cmdMvPropDwn", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        runDialog(withProps(6), [&](Driver& d) {
            if (row.scrollTo != 1)
                d.scrollVertically(u"grdProps", row.scrollTo);
            d.clickCell(u"grdProps", row.current, 1);
            d.click(row.button);
            EXPECT_EQ(dlg().grdProps.topRow(), row.topRowAfter);
            EXPECT_TRUE(dlg().grdProps.rowIsVisible(dlg().state().iCurPropRow));
        });
    }
}

// A sideways scroll commits the open edit. If the value is refused, the scroll is undone and the
// editor stays over its cell. With 8 typed instead, the same scroll goes through, the value is
// stored and the editor closes. The parameter grid's vertical scroll differs: it stands even when
// the edit is refused.
TEST_F(PropGridTest, ScrollingSidewaysKeepsAnInvalidEditOverItsCell) {
    runDialog(withProps(2), [&](Driver& d) {
        const frmFuncDlg& f = dlg();
        d.clickCell(u"grdProps", 1, 3);
        d.type(u"edtGrid", u"");
        d.scrollHorizontally(u"grdProps", 3);
        EXPECT_EQ(f.grdProps.leftCol(), 1) << "scrolled back under the editor";
        EXPECT_TRUE(f.state().bEditingProp);
        EXPECT_TRUE(f.state().bCheckIdle);

        d.type(u"edtGrid", u"8");
        d.scrollHorizontally(u"grdProps", 3);
        EXPECT_EQ(f.grdProps.leftCol(), 3);
        EXPECT_EQ(propAt(1).defValue, u"8");
        EXPECT_EQ(shownEditor(f), "none");
    });
    // The scroll back raises Scroll again; that commit only repeats the outcome, silently.
    EXPECT_EQ(shown(),
              (std::vector<MessageShown>{okBox(kAddTitle, u"Please enter a default value.")}));
}

// Here the open editor belongs to the other grid. Scrolling the properties still checks the
// parameter name and shows its message, but there is no property cell to scroll back to, so the
// grid stays at column 2 and the parameter edit remains pending.
TEST_F(PropGridTest, ScrollingThePropertiesOverAnInvalidParameterEditDoesNotFail) {
    FuncRow funcData = withProps(2);
    funcData.params = {{u"x"}};
    runDialog(funcData, [&](Driver& d) {
        d.clickCell(u"grdParams", 1, 1);
        d.type(u"edtGrid", u"");
        d.scrollHorizontally(u"grdProps", 2);
        EXPECT_EQ(dlg().grdProps.leftCol(), 2);
        EXPECT_TRUE(dlg().state().bEditingParam);
    });
    EXPECT_EQ(shown(), (std::vector<MessageShown>{okBox(u"Error in NameIsValid",
                                                        u"Please enter a valid parameter name.")}));
}

// The order of the steps matters: the new row starts as a double, so its type has to become string
// before hello can be committed as its value. Moving the row up then puts label ahead of n in what
// the host receives.
TEST_F(PropGridTest, PropertyEditsReachTheHostAtOk) {
    FuncRow funcData = validFunction();
    funcData.props = {{u"n", prLong, u"5", u"count"}};
    runDialog(funcData, [&](Driver& d) {
        d.click(u"cmdAddProp");
        d.type(u"edtGrid", u"label");
        d.clickCell(u"grdProps", 2, 2);
        d.pickText(u"cbGrid", u"string");
        d.clickCell(u"grdProps", 2, 3);
        d.type(u"edtGrid", u"hello");
        d.click(u"cmdMvPropUp");
        d.click(u"OKButton");
    });
    const std::vector<std::string> all = entries(*sd);
    // Counted from the end: the last entry is OK, and the nine before it are two properties of
    // four entries each plus the count. The number of entries ahead of them does not matter here.
    const std::vector<std::string> props(all.end() - 10, all.end() - 1);
    EXPECT_EQ(props, (std::vector<std::string>{
                         "PropName1=bstr:label", "PropType1=i4:5", "DefValue1=bstr:hello",
                         "PropDesc1=bstr:", "PropName2=bstr:n", "PropType2=i4:2",
                         "DefValue2=bstr:5", "PropDesc2=bstr:count", "PropCount=i2:2"}));
    EXPECT_EQ(all.back(), "OK=bstr:OK");
}

// Needs no fixture, since GetFileName is called on the class without a dialog. The backslash is
// expected to separate on both platforms, while isPathSeparator decides the expectation for the
// slash. A path that ends in a separator gives an empty name.
TEST(GetFileNameTest, TakesTheTextAfterTheLastSeparator) {
    struct Row {
        const char* name;
        Text path;
        Text file;
    };
    const Row rows[] = {
        {"empty", u"", u""},
        {"no separator", u"run.R", u"run.R"},
        {"backslashes", u"C:\\R\\run.R", u"run.R"},
        {"doubled backslashes", u"C:\\\\R\\\\run.R", u"run.R"},
        // The slash separates folders on POSIX only.
        {"slashes", u"/home/me/run.R", isPathSeparator(u'/') ? u"run.R" : u"/home/me/run.R"},
        {"a folder", u"C:\\R\\", u""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(frmFuncDlg::GetFileName(row.path), row.file);
    }
}

}  // namespace
}  // namespace kelvarin::test
