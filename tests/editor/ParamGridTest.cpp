// The parameter grid: which editor a click opens in each mode, committing names and list
// choices with their rules, and Add, Delete, Move and scrolling.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/editor/GridTesting.h"

namespace kelvarin::test {
namespace {

// Fixture for the parameter grid's tests. They compare the cell texts with the fields paramAt
// reads from the dialog's function object, so an edit that reaches one side and not the other is
// caught. Rows and paramAt count from 1, the params vector from 0.
class ParamGridTest : public EditorTest {
  protected:
    // The parameter's fields as the dialog holds them, while it is open.
    static ParamRow paramAt(int16_t i) {
        const auto p = dlg().state().oFunc->GetParam(i);
        return {p->paramName(), p->paramType(), p->dataType(), p->ioType()};
    }
};

const std::vector<Text> kNoList;

// The two parameters differ in data type and direction, so a value stored into the wrong row shows
// up: x in row 1 is a string Input, y in row 2 a numeric Output. The RScriptFile property is what
// makes the dialog treat the function as an R function.
FuncRow twoParams(enumFuncMode mode, bool bRFunc = false) {
    FuncRow funcData;
    funcData.mode = mode;
    funcData.params = {{u"x", ptScalar, daBstr, ioInput}, {u"y", ptScalar, daDouble, ioOutput}};
    if (bRFunc)
        funcData.props = {{u"RScriptFile", prBstr, u"s.R", u"R script"}};
    return funcData;
}

// Clicks one cell of row 1 per table row, in a fresh dialog, and checks which editor appears.
// Columns 1 to 4 are name, type, data type and direction. Type can be edited in Table mode but not
// in the other two, data type is locked in Aggregation mode, and name and direction open even
// there.
TEST_F(ParamGridTest, AClickOpensTheEditorThatTheModeAllows) {
    struct Row {
        std::string name;
        enumFuncMode mode;
        bool bRFunc;
        int16_t col;
        std::string editor;
        std::vector<Text> list;
        int16_t selected;
    };
    const std::vector<Text> types = {u"Scalar", u"Vector"};
    const std::vector<Text> dataTypes = {u"numeric", u"date", u"string"};
    // Without date the entry after it moves up: x is a string, which is index 2 in the three-entry
    // list and index 1 in this one. A position therefore has to be read against the list that is
    // showing.
    const std::vector<Text> rDataTypes = {u"numeric", u"string"};
    const std::vector<Text> directions = {u"Input", u"Output"};
    const Row rows[] = {
        {"name, in every mode", fmAggregation, false, 1, "edtGrid", kNoList, -1},
        {"type in Table mode", fmTable, false, 2, "cbGrid", types, 0},
        {"type in Simple mode opens nothing", fmSimple, false, 2, "none", kNoList, -1},
        {"type in Aggregation mode opens nothing", fmAggregation, false, 2, "none", kNoList, -1},
        {"data type", fmSimple, false, 3, "cbGrid", dataTypes, 2},
        {"data type of an R function: no date", fmTable, true, 3, "cbGrid", rDataTypes, 1},
        {"data type in Aggregation mode opens nothing", fmAggregation, false, 3, "none", kNoList,
         -1},
        {"direction", fmAggregation, false, 4, "cbGrid", directions, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        runDialog(twoParams(row.mode, row.bRFunc), [&](Driver& d) {
            d.clickCell(u"grdParams", 1, row.col);
            const frmFuncDlg& f = dlg();
            EXPECT_EQ(shownEditor(f), row.editor);
            // The editing flag follows the editor: set when one opened, clear when the mode
            // refused the cell. The row becomes current in both cases, so Delete and the Move
            // buttons can act on a row whose clicked cell is locked.
            EXPECT_EQ(f.state().bEditingParam, row.editor != "none");
            EXPECT_EQ(f.state().iCurParamRow, 1);
            EXPECT_EQ(f.grdParams.text(1, 0), u">>") << "the row is current either way";
            if (row.editor == "cbGrid") {
                EXPECT_EQ(f.cbGrid.list(), row.list);
                EXPECT_EQ(f.cbGrid.listIndex(), row.selected);
                EXPECT_TRUE(d.form().focused() == &f.cbGrid);
            } else if (row.editor == "edtGrid") {
                EXPECT_EQ(f.edtGrid.text(), u"x");
                EXPECT_EQ(f.edtGrid.selectedText(), u"x");
                EXPECT_TRUE(d.form().focused() == &f.edtGrid);
            }
        });
        EXPECT_TRUE(shown().empty());
    }
}

// Types a name for y in row 2, then clicks the direction cell of row 1. That click has two jobs:
// it commits the pending name, and it opens its own editor if the name was accepted. A rejection
// stops it halfway, with the grid back on the cell being edited.
TEST_F(ParamGridTest, ANameIsCheckedWhenTheNextActionCommitsIt) {
    struct Row {
        std::string name;
        Text typed;
        std::vector<MessageShown> messages;  // empty: stored
    };
    // The conflict check respects letter case: X is stored beside x, while x itself is refused. A
    // parameter's own name is no conflict, so y over y passes. The length limit is tested one past
    // its end, with 101 characters against 100. Property names count as taken too.
    const Row rows[] = {
        {"a new name", u"z", {}},
        {"its own name", u"y", {}},
        {"another parameter's name in other letter case", u"X", {}},
        {"empty", u"", {okBox(u"Error in NameIsValid", u"Please enter a valid parameter name.")}},
        {"longer than 100",
         Text(101, u'n'),
         {okBox(u"Error in NameIsValid", u"Parameter name limited to 100 characters.")}},
        {"another parameter's name",
         u"x",
         {okBox(u"Error in NameConflict", u"Name conflicts with an existing parameter name.")}},
        {"a property's name",
         u"q",
         {okBox(u"Error in NameConflict", u"Name conflicts with an existing property name.")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        fakes.transcript->clear();
        FuncRow funcData = twoParams(fmTable);
        funcData.props = {{u"q", prLong, u"1", u""}};
        runDialog(funcData, [&](Driver& d) {
            d.clickCell(u"grdParams", 2, 1);
            d.type(u"edtGrid", row.typed);
            d.clickCell(u"grdParams", 1, 4);
            const frmFuncDlg& f = dlg();
            if (row.messages.empty()) {
                EXPECT_EQ(f.grdParams.text(2, 1), row.typed);
                EXPECT_EQ(paramAt(2).name, row.typed);
                EXPECT_EQ(shownEditor(f), "cbGrid") << "the clicked cell's editor opened";
                EXPECT_EQ(f.state().iCurParamRow, 1);
                // Leaves the lambda and not the test, so the message comparison after runDialog
                // runs for accepted names too and expects none.
                return;
            }
            // Rejected: nothing stored, the editor keeps the text and the focus, the click
            // that asked for the commit did nothing.
            EXPECT_EQ(f.grdParams.text(2, 1), u"y");
            EXPECT_EQ(paramAt(2).name, u"y");
            EXPECT_EQ(shownEditor(f), "edtGrid");
            EXPECT_EQ(f.edtGrid.selectedText(), row.typed);
            EXPECT_TRUE(d.form().focused() == &f.edtGrid);
            EXPECT_TRUE(f.state().bEditingParam);
            EXPECT_EQ(f.state().iCurParamRow, 2);
            EXPECT_EQ(f.grdParams.text(2, 0), u">>");
            EXPECT_EQ(f.grdParams.row(), 2);
            EXPECT_EQ(f.grdParams.col(), 1);
        });
        EXPECT_EQ(shown(), row.messages);
    }
}

// Picks an entry and commits it by clicking a field outside the grid, then checks columns 2 to 4
// together, because one choice can change its neighbours. In Aggregation mode the direction
// decides the type: Output gives Scalar and Input gives Vector. Table mode leaves the type as it
// was.
TEST_F(ParamGridTest, AListChoiceIsStoredWithTheModesRules) {
    struct Row {
        std::string name;
        enumFuncMode mode;
        bool bRFunc;
        int16_t row;
        int16_t col;
        int16_t pick;
        std::vector<Text> cells;  // columns 2 to 4 afterwards
        ParamRow stored;
    };
    // pick is a position in the list as shown, so 1 means date in the full list but string in an R
    // function's, and the stored data type has to match the entry shown. In the first Aggregation
    // row x ends up numeric, though twoParams hands it over as a string.
    const Row rows[] = {
        {"Table: Vector",
         fmTable,
         false,
         1,
         2,
         1,
         {u"Vector", u"string", u"Input"},
         {u"x", ptVector, daBstr, ioInput}},
        {"date",
         fmTable,
         false,
         2,
         3,
         1,
         {u"Scalar", u"date", u"Output"},
         {u"y", ptScalar, daDate, ioOutput}},
        {"R function: its second entry is string",
         fmTable,
         true,
         2,
         3,
         1,
         {u"Scalar", u"string", u"Output"},
         {u"y", ptScalar, daBstr, ioOutput}},
        {"Table: the direction leaves the type",
         fmTable,
         false,
         2,
         4,
         0,
         {u"Scalar", u"numeric", u"Input"},
         {u"y", ptScalar, daDouble, ioInput}},
        {"Aggregation: Output makes it Scalar",
         fmAggregation,
         false,
         1,
         4,
         1,
         {u"Scalar", u"numeric", u"Output"},
         {u"x", ptScalar, daDouble, ioOutput}},
        {"Aggregation: Input makes it Vector",
         fmAggregation,
         false,
         2,
         4,
         0,
         {u"Vector", u"numeric", u"Input"},
         {u"y", ptVector, daDouble, ioInput}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        runDialog(twoParams(row.mode, row.bRFunc), [&](Driver& d) {
            d.clickCell(u"grdParams", row.row, row.col);
            d.pick(u"cbGrid", row.pick);
            d.click(u"txtFuncDesc");
            const frmFuncDlg& f = dlg();
            EXPECT_EQ((std::vector<Text>{f.grdParams.text(row.row, 2), f.grdParams.text(row.row, 3),
                                         f.grdParams.text(row.row, 4)}),
                      row.cells);
            EXPECT_EQ(paramAt(row.row), row.stored);
            EXPECT_EQ(shownEditor(f), "none");
            EXPECT_TRUE(d.form().focused() == &f.txtFuncDesc);
        });
        EXPECT_TRUE(shown().empty());
    }
}

// The list takes typed text, but a commit needs one of its entries. Vec is just the beginning of
// Vector and is not completed, so the click on row 2 has no effect, the list stays open over row 1
// and the type is still Scalar.
TEST_F(ParamGridTest, TypingIntoTheListIsAnInvalidSelection) {
    runDialog(twoParams(fmTable), [&](Driver& d) {
        d.clickCell(u"grdParams", 1, 2);
        d.type(u"cbGrid", u"Vec");
        d.clickCell(u"grdParams", 2, 1);
        const frmFuncDlg& f = dlg();
        EXPECT_EQ(shownEditor(f), "cbGrid");
        EXPECT_TRUE(d.form().focused() == &f.cbGrid);
        EXPECT_EQ(f.grdParams.text(1, 2), u"Scalar");
        EXPECT_EQ(paramAt(1).type, ptScalar);
        EXPECT_TRUE(f.state().bEditingParam);
    });
    EXPECT_EQ(shown(),
              (std::vector<MessageShown>{okBox(u"Error in Add Function",
                                               u"Invalid selection.  Please select from list.")}));
}

TEST_F(ParamGridTest, AnRFunctionsDateCellIsAnErrorOfTheClickThatOpensNothing) {
    // Only a host can hand over a date parameter in an R function: its list has no "date".
    FuncRow funcData = twoParams(fmTable, true);
    funcData.params[0].dataType = daDate;
    runDialog(funcData, [&](Driver& d) {
        // Opens the direction list for y first. The next click leaves that cell and then fails,
        // because the R list has no date to select. Were the editing flag still set after that,
        // the third click could commit leftover list contents.
        d.clickCell(u"grdParams", 2, 4);
        d.clickCell(u"grdParams", 1, 3);
        const frmFuncDlg& f = dlg();
        EXPECT_EQ(shownEditor(f), "none");
        EXPECT_FALSE(f.state().bEditingParam);
        EXPECT_EQ(f.state().iCurParamRow, 1);
        EXPECT_EQ(columnTexts(f.grdParams, 0), (std::vector<Text>{u">>", u""}));
        // Nothing half-open commits into the direction cell clicked before.
        d.clickCell(u"grdParams", 2, 1);
        EXPECT_EQ(paramAt(2).ioType, ioOutput);
        EXPECT_EQ(paramAt(1).dataType, daDate);
    });
    EXPECT_EQ(shown(), (std::vector<MessageShown>{
                           okBox(u"Error in grdParams_Click", u"0x17C: Invalid property value")}));
}

// Add appends a numeric Input parameter under the first free name and opens that name for editing.
// The type depends on the mode: Vector in Table mode, Scalar in Simple mode. With no parameters
// the grid still has one blank row, which Add fills instead of growing the grid.
TEST_F(ParamGridTest, AddFillsTheNextRowAndOpensItsName) {
    struct Row {
        std::string name;
        FuncRow funcData;
        int16_t row;
        std::vector<Text> cells;
        bool bMoveEnabled;
    };
    FuncRow simple;
    simple.mode = fmSimple;
    FuncRow clashing;
    // param1 is taken and param2 equals PARAM2 when case is ignored, so param3 is the first free
    // name. Add is stricter here than a typed name, where X beside x is accepted.
    clashing.params = {{u"param1"}, {u"PARAM2"}};
    const Row rows[] = {
        {"into the empty row, Table mode",
         FuncRow{},
         1,
         {u">>", u"param1", u"Vector", u"numeric", u"Input"},
         false},
        {"Simple mode: Scalar",
         simple,
         1,
         {u">>", u"param1", u"Scalar", u"numeric", u"Input"},
         false},
        {"past names that clash ignoring case",
         clashing,
         3,
         {u">>", u"param3", u"Vector", u"numeric", u"Input"},
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        runDialog(row.funcData, [&](Driver& d) {
            d.click(u"cmdAddParam");
            const frmFuncDlg& f = dlg();
            EXPECT_EQ(rowTexts(f.grdParams, row.row), row.cells);
            EXPECT_EQ(f.grdParams.rows(), row.row + 1);
            EXPECT_EQ(f.state().iParamRows, row.row);
            EXPECT_EQ(f.state().iCurParamRow, row.row);
            EXPECT_EQ(paramAt(row.row).name, row.cells[1]);
            EXPECT_EQ(paramAt(row.row).type, row.cells[2] == u"Vector" ? ptVector : ptScalar);
            EXPECT_EQ(shownEditor(f), "edtGrid");
            EXPECT_EQ(f.edtGrid.selectedText(), row.cells[1]);
            EXPECT_TRUE(d.form().focused() == &f.edtGrid);
            EXPECT_TRUE(f.cmdDelParam.enabled());
            EXPECT_EQ(f.cmdMvParamUp.enabled(), row.bMoveEnabled);
            EXPECT_EQ(f.cmdMvParamDwn.enabled(), row.bMoveEnabled);
            EXPECT_EQ(f.udRepCnt.max(), row.row - 1);
            EXPECT_FALSE(f.state().bReclick);
        });
    }
}

// Add numbers from a counter kept for the open dialog, not from the names in use. Deleting param1
// frees the name, yet the next Add gives param2. A new dialog starts from 1 again, which is why
// the scrolling test below expects param1.
TEST_F(ParamGridTest, TheAddCounterNeverGoesBack) {
    runDialog(FuncRow{}, [&](Driver& d) {
        d.click(u"cmdAddParam");
        d.click(u"cmdDelParam");
        d.click(u"cmdAddParam");
        EXPECT_EQ(dlg().grdParams.text(1, 1), u"param2");
    });
}

// Five rows fit. With row 3 on top, rows 3 to 7 are in view and the new row 8 lies just below
// them, so the top row becomes 4, which is 8 - 5 + 1. The name editor must lie over the cell's
// place after the scroll.
TEST_F(ParamGridTest, AddScrollsARowOutOfViewToTheFifthVisibleRow) {
    runDialog(withParams(7), [&](Driver& d) {
        d.scrollVertically(u"grdParams", 3);
        d.clickCell(u"grdParams", 7, 1);
        d.click(u"cmdAddParam");
        const frmFuncDlg& f = dlg();
        EXPECT_EQ(f.grdParams.topRow(), 4);
        EXPECT_EQ(rowsInView(f.grdParams), (std::vector<int16_t>{4, 5, 6, 7, 8}));
        EXPECT_EQ(f.grdParams.text(8, 1), u"param1");
        EXPECT_EQ(f.edtGrid.rect(), (ui::Rect{3425, 4150, 2340, 285}));
    });
}

// Deletes the row that the click made current. Rows below move up, and the marker keeps its row
// number unless that row is gone: deleting 3 of 3 puts it on 2, deleting 1 of 2 leaves it on 1,
// which is now p2.
TEST_F(ParamGridTest, DeleteRemovesTheCurrentRow) {
    struct Row {
        std::string name;
        int count;
        int16_t current;
        std::vector<Text> names;  // column 1 afterwards
        std::vector<Text> markers;
        bool bDeleteEnabled;
        bool bMoveEnabled;
    };
    const Row rows[] = {
        {"the only one leaves an empty row", 1, 1, {u""}, {u""}, false, false},
        {"the last of three moves the marker up", 3, 3, {u"p1", u"p2"}, {u"", u">>"}, true, true},
        {"one of two leaves one", 2, 1, {u"p2"}, {u">>"}, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        runDialog(withParams(row.count), [&](Driver& d) {
            d.clickCell(u"grdParams", row.current, 1);
            d.click(u"cmdDelParam");
            const frmFuncDlg& f = dlg();
            EXPECT_EQ(columnTexts(f.grdParams, 1), row.names);
            EXPECT_EQ(columnTexts(f.grdParams, 0), row.markers);
            const auto remaining = static_cast<int16_t>(row.count - 1);
            EXPECT_EQ(f.state().iParamRows, remaining);
            EXPECT_EQ(f.state().oFunc->paramCnt(), remaining);
            // The current row is clamped to the rows left but does not fall below 1: for a single
            // parameter min(1, 0) is 0, and max lifts it to 1, the blank row, which carries no
            // marker.
            EXPECT_EQ(f.state().iCurParamRow,
                      std::max<int16_t>(1, std::min(row.current, remaining)));
            EXPECT_EQ(f.cmdDelParam.enabled(), row.bDeleteEnabled);
            EXPECT_EQ(f.cmdMvParamUp.enabled(), row.bMoveEnabled);
            EXPECT_EQ(f.udRepCnt.max(), std::max(0, remaining - 1));
            EXPECT_EQ(shownEditor(f), "none");
            if (row.bDeleteEnabled) {
                EXPECT_TRUE(d.form().focused() == &f.cmdDelParam);
            }
            if (remaining == 0) {
                EXPECT_EQ(rowTexts(f.grdParams, 1), (std::vector<Text>(5)));
                d.clickCell(u"grdParams", 1, 1);
                EXPECT_EQ(shownEditor(f), "none") << "the empty row opens nothing";
            }
        });
    }
}

// A move exchanges the current row with its neighbour, in the grid and in the function object,
// takes the marker along and keeps the row in view. At either end the press changes nothing,
// although the buttons stay enabled there.
TEST_F(ParamGridTest, MovesExchangeTheRowsAndStopAtTheEnds) {
    struct Row {
        std::string name;
        int count;
        int16_t scrollTo;
        int16_t current;
        const char16_t* button;
        std::vector<Text> names;
        int16_t currentAfter;
        int16_t topRowAfter;
    };
    // Five rows fit, so the last case starts with rows 1 to 5 in view; row 5 becomes row 6 and the
    // top row 2. In the case before it, row 2 is on top and becomes row 1, so the top row follows
    // to 1. A scrollTo of 0 means no scrolling first.
    const Row rows[] = {
        {"up from the first row: nothing", 3, 0, 1, u"cmdMvParamUp", {u"p1", u"p2", u"p3"}, 1, 1},
        {"down from the last row: nothing", 3, 0, 3, u"cmdMvParamDwn", {u"p1", u"p2", u"p3"}, 3, 1},
        {"down", 3, 0, 1, u"cmdMvParamDwn", {u"p2", u"p1", u"p3"}, 2, 1},
        {"up", 3, 0, 3, u"cmdMvParamUp", {u"p1", u"p3", u"p2"}, 2, 1},
        {"up out of view makes the row the top row",
         6,
         2,
         2,
         u"cmdMvParamUp",
         {u"p2", u"p1", u"p3", u"p4", u"p5", u"p6"},
         1,
         1},
        {"down out of view scrolls by one row",
         6,
         0,
         5,
         u"cmdMvParamDwn",
         {u"p1", u"p2", u"p3", u"p4", u"p6", u"p5"},
         6,
         2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        runDialog(withParams(row.count), [&](Driver& d) {
            if (row.scrollTo != 0)
                d.scrollVertically(u"grdParams", row.scrollTo);
            d.clickCell(u"grdParams", row.current, 1);
            d.click(row.button);
            const frmFuncDlg& f = dlg();
            EXPECT_EQ(columnTexts(f.grdParams, 1), row.names);
            for (int16_t i = 1; i <= row.count; ++i) {
                EXPECT_EQ(paramAt(i).name, row.names[static_cast<std::size_t>(i - 1)]);
                EXPECT_EQ(f.grdParams.text(i, 0), i == row.currentAfter ? u">>" : u"");
            }
            EXPECT_EQ(f.state().iCurParamRow, row.currentAfter);
            EXPECT_EQ(f.grdParams.topRow(), row.topRowAfter);
            EXPECT_TRUE(f.cmdMvParamUp.enabled() && f.cmdMvParamDwn.enabled());
        });
    }
}

// Scrolling is another action that commits. A valid name is stored and the editor closes. An
// invalid one raises its message and the editor stays open, but the scroll goes through: with top
// row 4, the edited row 3 is out of view and its editor is still shown.
TEST_F(ParamGridTest, ScrollingStoresAValidEditAndKeepsAnInvalidOneInPlace) {
    runDialog(withParams(8), [&](Driver& d) {
        const frmFuncDlg& f = dlg();
        d.clickCell(u"grdParams", 1, 1);
        d.type(u"edtGrid", u"first");
        d.scrollVertically(u"grdParams", 2);
        EXPECT_EQ(f.grdParams.text(1, 1), u"first");
        EXPECT_EQ(shownEditor(f), "none");

        d.clickCell(u"grdParams", 3, 1);
        d.type(u"edtGrid", u"");
        d.scrollVertically(u"grdParams", 4);
        EXPECT_EQ(f.grdParams.topRow(), 4);
        EXPECT_EQ(shownEditor(f), "edtGrid");
        EXPECT_EQ(f.edtGrid.rect(), (ui::Rect{3425, 3400, 2340, 285}));
        EXPECT_TRUE(f.state().bEditingParam);
    });
    EXPECT_EQ(shown(), (std::vector<MessageShown>{okBox(u"Error in NameIsValid",
                                                        u"Please enter a valid parameter name.")}));
}

// A chain in which the next step commits the one before: the click on row 1 stores result, Add
// stores numeric, and Move up exchanges param1 with result, so param1 is second when OK writes to
// sd.
TEST_F(ParamGridTest, GridEditsReachTheHostAtOk) {
    runDialog(twoParams(fmTable), [&](Driver& d) {
        d.clickCell(u"grdParams", 2, 1);
        d.type(u"edtGrid", u"result");
        d.clickCell(u"grdParams", 1, 3);
        d.pickText(u"cbGrid", u"numeric");
        d.click(u"cmdAddParam");
        d.click(u"cmdMvParamUp");
        d.click(u"OKButton");
    });
    const std::vector<std::string> all = entries(*sd);
    // Three parameters with four entries each, and the count, make 13 entries: index 6 up to but
    // not including 19.
    const std::vector<std::string> params(all.begin() + 6, all.begin() + 19);
    EXPECT_EQ(params, (std::vector<std::string>{
                          "ParamName1=bstr:x", "ParamType1=i4:0", "DataType1=i4:0", "IOType1=i4:0",
                          "ParamName2=bstr:param1", "ParamType2=i4:1", "DataType2=i4:0",
                          "IOType2=i4:0", "ParamName3=bstr:result", "ParamType3=i4:0",
                          "DataType3=i4:0", "IOType3=i4:1", "ParamCount=i2:3"}));
    EXPECT_EQ(all.back(), "OK=bstr:OK");
}

}  // namespace
}  // namespace kelvarin::test
