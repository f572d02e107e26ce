// The name and description boxes, the mode options and their rules, and the commit of a
// pending cell edit that each of them runs first.
#include <gtest/gtest.h>

#include "tests/editor/EditorFixture.h"

namespace kelvarin::test {
namespace {

using Driver = ui::UserActionDriver;

// Drives the function dialog with scripted clicks and typing, then compares its grids, boxes and
// written results with what a mode or a commit should leave behind. A test builds a FuncRow and
// hands it to runDialog with a script; checks inside the script see the open form, and checks
// after runDialog see the end state through dlg(), sd and shown(). The rows of a table-driven test
// share one fixture, so each loop empties sd before the next dialog, and the loops that expect
// messages empty the transcript as well.
class FunctionInfoTest : public EditorTest {};

// Two inputs and an output with every kind of value the mode rules touch.
FuncRow mixedTable() {
    FuncRow funcData;
    // Starting in Table makes a click on either other option a real change of mode. The values
    // also differ from what those modes impose: a Vector input and output, no numeric data type, a
    // checked order box and a repeat count above zero.
    funcData.mode = fmTable;
    funcData.isOrderSig = 1;
    funcData.repCnt = 2;
    funcData.params = {{u"a", ptVector, daDate, ioInput},
                       {u"b", ptScalar, daBstr, ioInput},
                       {u"c", ptVector, daBstr, ioOutput}};
    return funcData;
}

// The type and data type cells of one parameter. The defaulted comparison lets EXPECT_EQ compare
// whole vectors, so one check covers all parameters of a grid.
struct ParamCells {
    Text type, data;
    friend bool operator==(const ParamCells&, const ParamCells&) = default;
};

std::vector<ParamCells> typeCells(const ui::Grid& grid, int16_t rows) {
    std::vector<ParamCells> cells;
    // Data starts at grid row 1, so parameter n is read from row n; columns 2 and 3 hold the type
    // and the data type.
    for (int16_t r = 1; r <= rows; ++r)
        cells.push_back({grid.text(r, 2), grid.text(r, 3)});
    return cells;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParamCells. A failed comparison then prints Vector/numeric rather than raw bytes.
void PrintTo(const ParamCells& c, std::ostream* os) {
    *os << toUtf8(c.type) << "/" << toUtf8(c.data);
}

// Simple turns each parameter type to Scalar, keeps the data types and clears and disables the
// order box. Aggregation makes inputs Vector and outputs Scalar, sets each data type to numeric,
// and zeroes and disables the repeat count. For parameter a, Vector/date becomes Scalar/date in
// the first case and Vector/numeric in the second.
TEST_F(FunctionInfoTest, EachModeAppliesItsRules) {
    struct Row {
        const char* name;
        const char16_t* option;
        enumFuncMode mode;
        std::vector<ParamCells> cells;
        Text repCnt;
        bool bRepeatEnabled;
        int16_t orderSig;
        bool bOrderEnabled;
    };
    const Row rows[] = {
        {"Simple",
         u"radSimple",
         fmSimple,
         {{u"Scalar", u"date"}, {u"Scalar", u"string"}, {u"Scalar", u"string"}},
         u"2",
         true,
         0,
         false},
        {"Aggregation",
         u"radAgg",
         fmAggregation,
         {{u"Vector", u"numeric"}, {u"Vector", u"numeric"}, {u"Scalar", u"numeric"}},
         u"0",
         false,
         1,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        runDialog(mixedTable(), [&](Driver& d) {
            d.click(row.option);
            // A mode option does not keep the focus: its click hands it on to OK. This can only be
            // seen while the form is open, so it is checked inside the script.
            EXPECT_TRUE(d.form().focused() == &dlg().OKButton);
        });
        const frmFuncDlg& f = dlg();
        EXPECT_EQ(typeCells(f.grdParams, 3), row.cells);
        EXPECT_EQ(f.txtRepCnt.text(), row.repCnt);
        // The text box, its spinner and its label must be switched together, so each is checked
        // against the same flag.
        EXPECT_EQ(f.txtRepCnt.enabled(), row.bRepeatEnabled);
        EXPECT_EQ(f.udRepCnt.enabled(), row.bRepeatEnabled);
        EXPECT_EQ(f.lblRepeat.enabled(), row.bRepeatEnabled);
        EXPECT_EQ(f.cbxIsOrderSig.value(), row.orderSig);
        EXPECT_EQ(f.cbxIsOrderSig.enabled(), row.bOrderEnabled);
        EXPECT_EQ(f.grdParams.row(), 1) << "the current row is kept";
        EXPECT_TRUE(shown().empty());
    }
}

// A mode overwrites values for good. The repeat count was loaded as 2 and Aggregation made it 0;
// Table enables the box again but leaves the 0, and the cells keep their Aggregation types.
TEST_F(FunctionInfoTest, BackToTableRestoresNothingButTheEnabledStates) {
    runDialog(mixedTable(), [&](Driver& d) {
        d.click(u"radAgg");
        d.click(u"radTable");
    });
    const frmFuncDlg& f = dlg();
    EXPECT_EQ(typeCells(f.grdParams, 3),
              (std::vector<ParamCells>{
                  {u"Vector", u"numeric"}, {u"Vector", u"numeric"}, {u"Scalar", u"numeric"}}));
    EXPECT_EQ(f.txtRepCnt.text(), u"0");
    EXPECT_TRUE(f.txtRepCnt.enabled() && f.udRepCnt.enabled() && f.lblRepeat.enabled());
    EXPECT_TRUE(f.cbxIsOrderSig.enabled());
}

TEST_F(FunctionInfoTest, WithoutParametersOnlyTheControlsChange) {
    FuncRow funcData;
    funcData.repCnt = 2;
    runDialog(funcData, [&](Driver& d) { d.click(u"radAgg"); });
    EXPECT_EQ(dlg().txtRepCnt.text(), u"0");
    EXPECT_FALSE(dlg().txtRepCnt.enabled());
    // An empty function still shows one blank data row below row 0. The mode rules must not write
    // a type into it, or it would look like a parameter.
    EXPECT_EQ(dlg().grdParams.rows(), 2);
    EXPECT_EQ(dlg().grdParams.text(1, 2), u"");
}

TEST_F(FunctionInfoTest, ChoosingAModeOverARejectedNameStillChangesTheMode) {
    // Clearing a checked order box runs that box's own handler, which commits once more.
    struct Row {
        const char* name;
        int16_t isOrderSig;
        std::size_t messages;
    };
    const Row rows[] = {{"order box clear", 0, 1}, {"order box checked", 1, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row expects an exact number of messages, so those of the row before must be gone.
        fakes.transcript->clear();
        sd->removeAll();
        FuncRow funcData = mixedTable();
        funcData.isOrderSig = row.isOrderSig;
        runDialog(funcData, [&](Driver& d) {
            d.clickCell(u"grdParams", 2, 1);
            d.type(u"edtGrid", u"a");  // the name of parameter 1
            d.click(u"radSimple");
            const frmFuncDlg& f = dlg();
            EXPECT_TRUE(f.radSimple.value());
            // Parameter a was loaded as Vector, so Scalar here proves that the rules of the new
            // mode ran although the commit before them failed.
            EXPECT_EQ(f.grdParams.text(1, 2), u"Scalar");
            EXPECT_EQ(f.cbxIsOrderSig.value(), 0);
            EXPECT_TRUE(f.edtGrid.visible());
            EXPECT_EQ(f.edtGrid.text(), u"a");
            EXPECT_TRUE(d.form().focused() == &f.edtGrid);
            EXPECT_TRUE(f.state().bEditingParam);
            // The rejected text lives only in the editor; the cell keeps the last accepted name.
            EXPECT_EQ(f.grdParams.text(2, 1), u"b");
        });
        // The parentheses select the constructor that takes a count and a value, so a checked
        // order box expects the same message twice.
        EXPECT_EQ(shown(),
                  (std::vector<MessageShown>(
                      row.messages, okBox(u"Error in NameConflict",
                                          u"Name conflicts with an existing parameter name."))));
    }
}

TEST_F(FunctionInfoTest, ClickingABoxCommitsThePendingEditAndKeepsTheFocus) {
    struct Row {
        const char* name;
        const char16_t* box;
        const char16_t* grid;
        int16_t col;
        Script edit;
        Text stored;
    };
    const Row rows[] = {
        {"parameter name into the name box", u"txtFuncName", u"grdParams", 1,
         [](Driver& d) { d.type(u"edtGrid", u"renamed"); }, u"renamed"},
        {"data type into the description box", u"txtFuncDesc", u"grdParams", 3,
         [](Driver& d) { d.pickText(u"cbGrid", u"string"); }, u"string"},
        {"property description into the name box", u"txtFuncName", u"grdProps", 4,
         [](Driver& d) { d.type(u"edtGrid", u"described"); }, u"described"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        FuncRow funcData = validFunction();
        // The property needs an empty description, so that the text found in column 4 later can
        // only come from the edit.
        funcData.props = {{u"limit", prLong, u"10", u""}};
        runDialog(funcData, [&](Driver& d) {
            d.clickCell(row.grid, 1, row.col);
            row.edit(d);
            d.click(row.box);
            const frmFuncDlg& f = dlg();
            EXPECT_FALSE(f.edtGrid.visible() || f.cbGrid.visible());
            EXPECT_FALSE(f.state().bEditingParam || f.state().bEditingProp);
            // Unlike a mode option, a text box keeps the focus its click gave it once the commit
            // has succeeded.
            EXPECT_TRUE(d.form().focused() == d.form().find(row.box));
            const ui::Grid& grid = *d.form().findAs<ui::Grid>(row.grid);
            EXPECT_EQ(grid.text(1, row.col), row.stored);
        });
        EXPECT_TRUE(shown().empty());
    }
}

TEST_F(FunctionInfoTest, ABoxClickOverARejectedEditLeavesTheFocusInTheEditor) {
    runDialog(validFunction(), [&](Driver& d) {
        d.clickCell(u"grdParams", 1, 4);
        // Out is only the beginning of the entry Output. A partial match does not count as a
        // choice, so the commit fails and the cell stays at Input.
        d.type(u"cbGrid", u"Out");
        d.click(u"txtFuncDesc");
        EXPECT_TRUE(d.form().focused() == &dlg().cbGrid);
        EXPECT_TRUE(dlg().cbGrid.visible());
        EXPECT_EQ(dlg().grdParams.text(1, 4), u"Input");
    });
    EXPECT_EQ(shown(),
              (std::vector<MessageShown>{okBox(u"Error in Add Function",
                                               u"Invalid selection.  Please select from list.")}));
}

TEST_F(FunctionInfoTest, AListLeftOpenAcrossAModeChangeNeverBreaksTheMode) {
    // x (input) and y (output), Scalar and numeric. A typed text makes the commit that the mode
    // option runs first fail, so the list stays open into the new mode; a later pick and OK
    // must still write the types the final mode gives.
    struct Row {
        const char* name;
        enumFuncMode loaded;
        const char16_t* before;                // an option clicked before the list opens, or none
        std::vector<const char16_t*> options;  // clicked in turn while the list is open
        int16_t row, col;
        // Zero-based index into the open list. In the parameter type column 0 is Scalar and 1 is
        // Vector; in the data type column 0 is numeric and 2 is string.
        int16_t pick;
        // The final mode as written to sd: 0 for Simple, 1 for Table, 2 for Aggregation.
        int32_t mode;
        std::vector<int32_t> paramTypes, dataTypes;  // of x and y, as written
    };
    const Row rows[] = {
        {"parameter type, Table to Simple",
         fmTable,
         nullptr,
         {u"radSimple"},
         1,
         2,
         1,
         0,
         {0, 0},
         {0, 0}},
        {"parameter type of an input, Table to Aggregation",
         fmTable,
         nullptr,
         {u"radAgg"},
         1,
         2,
         0,
         2,
         {1, 0},
         {0, 0}},
        {"parameter type of an output, Table to Aggregation",
         fmTable,
         nullptr,
         {u"radAgg"},
         2,
         2,
         1,
         2,
         {1, 0},
         {0, 0}},
        {"data type, Table to Aggregation",
         fmAggregation,
         u"radTable",
         {u"radAgg"},
         1,
         3,
         1,
         2,
         {1, 0},
         {0, 0}},
        {"data type, Simple to Aggregation",
         fmSimple,
         nullptr,
         {u"radAgg"},
         2,
         3,
         2,
         2,
         {1, 0},
         {0, 0}},
        // Modes that leave the column to the user still take the choice.
        {"parameter type, to Aggregation and back to Table",
         fmTable,
         nullptr,
         {u"radAgg", u"radTable"},
         2,
         2,
         1,
         1,
         {1, 1},
         {0, 0}},
        {"data type, Simple to Table",
         fmSimple,
         nullptr,
         {u"radTable"},
         1,
         3,
         2,
         1,
         {0, 0},
         {2, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fakes.transcript->clear();
        sd->removeAll();
        FuncRow funcData = validFunction();
        funcData.mode = row.loaded;
        runDialog(funcData, [&](Driver& d) {
            // This click comes before any edit is pending, so it adds no message to the count
            // expected below.
            if (row.before)
                d.click(row.before);
            d.clickCell(u"grdParams", row.row, row.col);
            // Vec is no full entry in either column, so each mode click that follows reports it
            // once and leaves the list open.
            d.type(u"cbGrid", u"Vec");
            for (const char16_t* option : row.options)
                d.click(option);
            // The assertion ends only the script, not the test. Without an open list, the pick
            // below would prove nothing.
            ASSERT_TRUE(dlg().cbGrid.visible()) << "the list was closed by the mode change";
            // The pick replaces the rejected text, so OK can commit. Where the final mode dictates
            // the column, the pick must lose: Vector chosen for x under Simple is still written as
            // 0. After Aggregation and back to Table it wins, and y is written as 1 beside the 1
            // that Aggregation left for x.
            d.pick(u"cbGrid", row.pick);
            d.click(u"OKButton");
        });
        EXPECT_EQ(shown(),
                  std::vector<MessageShown>(
                      row.options.size(), okBox(u"Error in Add Function",
                                                u"Invalid selection.  Please select from list.")));
        // The OK key shows that the dialog was accepted; without it the written items below have
        // no meaning, so the test stops here.
        ASSERT_TRUE(sd->exists(Text(keys::kOK)));
        EXPECT_EQ(sd->item(Text(keys::kMode)), Variant(row.mode));
        for (int32_t j = 1; j <= 2; ++j) {
            SCOPED_TRACE(j);
            // Keys in sd are numbered from 1 and the expected vectors from 0, so x is j = 1 and k
            // = 0.
            const auto k = static_cast<std::size_t>(j - 1);
            EXPECT_EQ(sd->item(numberedKey(keys::kParamType, j)), Variant(row.paramTypes[k]));
            EXPECT_EQ(sd->item(numberedKey(keys::kDataType, j)), Variant(row.dataTypes[k]));
        }
    }
}

}  // namespace
}  // namespace kelvarin::test
