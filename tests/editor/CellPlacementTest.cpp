// Where the in-cell editors go: over the designed layout exactly where the placement tables put
// them (the I/O column's wider case and the property grid's horizontal scroll included), and
// over the grid's own cells in any other layout.
#include <gtest/gtest.h>

#include <string>

#include "automation/AutomationError.h"
#include "editor/CellPlacement.h"
#include "editor/GridGeometry.h"
#include "tests/editor/GridTesting.h"

namespace kelvarin::test {
namespace {

// Opens the dialog with a chosen number of parameters or properties, scrolls or changes the
// layout, clicks a cell and compares the editor that appears and its rectangle with fixed numbers.
// In the designed layout the numbers follow from the column edges and row tops checked first;
// moving a frame or widening a column switches to the grid's own cells. The last test calls
// paramCellPlacement directly, without a dialog.
class CellPlacementTest : public EditorTest {};

struct Placed {
    std::string name;
    int count;         // parameters or properties
    int16_t scrollTo;  // top row (parameters, properties' last rows) or left column; 0: none
    int16_t row;
    int16_t col;
    std::string editor;
    ui::Rect rect;
};

// With neither editor visible this returns the combo box's rectangle, so the tests check
// shownEditor first.
ui::Rect shownRect(const frmFuncDlg& f) {
    return f.edtGrid.visible() ? f.edtGrid.rect() : f.cbGrid.rect();
}

// The designed geometry the placement tables were measured on, as the dialog was laid out.
TEST(GridGeometry, DesignedWidthsEdgesAndRowTops) {
    using Widths = std::vector<int32_t>;
    using Edges = std::vector<int16_t>;
    const auto list = [](const auto& table) {
        // Copies a table of any element type into a vector, so that 16-bit edges and 32-bit widths
        // can both be compared with a plain list.
        return std::vector<typename std::decay_t<decltype(table)>::value_type>(table.begin(),
                                                                               table.end());
    };
    // Entry 0 is a filler, as columns and rows count from 1. Column 2 runs from 5765 to 7160, so
    // its editor is 1395 wide, slightly less than the grid's own column width of 1400.
    EXPECT_EQ(list(gParamColEdges), (Edges{0, 3425, 5765, 7160, 8555, 9735}));
    EXPECT_EQ(list(gParamRowTops), (Edges{0, 3150, 3400, 3650, 3900, 4150}));
    EXPECT_EQ(list(gPropColEdges), (Edges{0, 3425, 4910, 6335, 8210, 12235}));
    EXPECT_EQ(list(gPropRowTops), (Edges{0, 5300, 5550, 5800, 6050, 6300}));
    EXPECT_EQ(list(gParamGridWidths), (Widths{500, 2340, 1400, 1400, 1400}));
    EXPECT_EQ(list(gPropGridWidths), (Widths{500, 1500, 1400, 1900, 4000}));
}

TEST_F(CellPlacementTest, ParameterEditorsSitWhereTheTablesPutThem) {
    // The I/O column spans 9735 - 8555 = 1180, and without a scroll bar 1180 + 265 = 1445. When
    // scrolled, the row top is chosen by the visible position: row 8 under top row 4 is position 8
    // - 4 + 1 = 5, so its top is 4150.
    const Placed rows[] = {
        {"name", 2, 0, 1, 1, "edtGrid", {3425, 3150, 2340, 285}},
        {"parameter type", 2, 0, 2, 2, "cbGrid", {5765, 3400, 1395, 315}},
        {"data type", 3, 0, 3, 3, "cbGrid", {7160, 3650, 1395, 315}},
        {"I/O with four parameters, no scroll bar: 265 wider",
         4,
         0,
         4,
         4,
         "cbGrid",
         {8555, 3900, 1445, 315}},
        {"I/O with five parameters, beside the scroll bar",
         5,
         0,
         5,
         4,
         "cbGrid",
         {8555, 4150, 1180, 315}},
        {"scrolled: the fifth visible row", 8, 4, 8, 1, "edtGrid", {3425, 4150, 2340, 285}},
        {"scrolled: the first visible row", 8, 4, 4, 4, "cbGrid", {8555, 3150, 1180, 315}},
    };
    for (const Placed& row : rows) {
        SCOPED_TRACE(row.name);
        // The dialogs of all rows share this dictionary, so what the previous one left has to go
        // first.
        sd->removeAll();
        runDialog(withParams(row.count), [&](Driver& d) {
            // Scrolling has to come before the click, because the click places the editor by the
            // scroll position of that moment.
            if (row.scrollTo != 0)
                d.scrollVertically(u"grdParams", row.scrollTo);
            d.clickCell(u"grdParams", row.row, row.col);
            EXPECT_EQ(shownEditor(dlg()), row.editor);
            EXPECT_EQ(shownRect(dlg()), row.rect);
        });
    }
}

TEST_F(CellPlacementTest, PropertyEditorsFollowTheHorizontalScroll) {
    // Columns scrolled out to the left take their designed widths with them: 1485 for the
    // name column, 1425 more for the type column.
    const Placed rows[] = {
        {"name", 5, 0, 1, 1, "edtGrid", {3425, 5300, 1485, 285}},
        {"type", 5, 0, 2, 2, "cbGrid", {4910, 5550, 1425, 315}},
        {"default value", 5, 0, 3, 3, "edtGrid", {6335, 5800, 1875, 285}},
        {"description, reaching past the grid", 5, 0, 4, 4, "edtGrid", {8210, 6050, 4025, 285}},
        {"one column scrolled out: type", 5, 2, 1, 2, "cbGrid", {3425, 5300, 1425, 315}},
        {"one column scrolled out: description", 5, 2, 2, 4, "edtGrid", {6725, 5550, 4025, 285}},
        {"two columns scrolled out: default value", 5, 3, 1, 3, "edtGrid", {3425, 5300, 1875, 285}},
        {"two columns scrolled out: description", 5, 3, 1, 4, "edtGrid", {5300, 5300, 4025, 285}},
    };
    for (const Placed& row : rows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        runDialog(withProps(row.count), [&](Driver& d) {
            if (row.scrollTo != 0)
                d.scrollHorizontally(u"grdProps", row.scrollTo);
            d.clickCell(u"grdProps", row.row, row.col);
            EXPECT_EQ(shownEditor(dlg()), row.editor);
            EXPECT_EQ(shownRect(dlg()), row.rect);
            // The unscrolled grid reports column 1 as its leftmost, not 0.
            EXPECT_EQ(dlg().state().iPropLeftCol, row.scrollTo == 0 ? 1 : row.scrollTo);
        });
    }
}

TEST_F(CellPlacementTest, ThePropertyGridsRowsCountFromItsTopRow) {
    runDialog(withProps(6), [&](Driver& d) {
        d.scrollVertically(u"grdProps", 3);
        d.clickCell(u"grdProps", 6, 1);
        // Row 6 under top row 3 is the fourth visible row, whose designed top is 6050.
        EXPECT_EQ(dlg().edtGrid.rect(), (ui::Rect{3425, 6050, 1485, 285}));
    });
}

TEST_F(CellPlacementTest, AnotherLayoutUsesTheGridsOwnCells) {
    // The cells' own rectangles, cut off where the vertical scroll bar begins.
    const Placed paramRows[] = {
        {"name", 5, 0, 1, 1, "edtGrid", {3485, 3230, 2340, 285}},
        {"parameter type", 5, 0, 2, 2, "cbGrid", {5825, 3480, 1400, 315}},
        {"data type", 5, 0, 3, 3, "cbGrid", {7225, 3730, 1400, 315}},
        {"I/O, cut by the scroll bar", 5, 0, 5, 4, "cbGrid", {8625, 4230, 1170, 315}},
        {"I/O without the scroll bar", 4, 0, 4, 4, "cbGrid", {8625, 3980, 1400, 315}},
    };
    for (const Placed& row : paramRows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        runDialog(withParams(row.count), [&](Driver& d) {
            dlg().frmParamList.move(300, 2600);  // 60 right, 80 down
            d.clickCell(u"grdParams", row.row, row.col);
            EXPECT_EQ(shownEditor(dlg()), row.editor);
            EXPECT_EQ(shownRect(dlg()), row.rect);
        });
    }

    // With the name column at 2000, type starts at 3425 + 2000 = 5425 and description at 5425 +
    // 1400 + 1900 = 8725. The latter is cut at 9735, which leaves 1010 of its 4000.
    const Placed propRows[] = {
        {"type right of a wider name column", 5, 0, 1, 2, "cbGrid", {5425, 5310, 1400, 315}},
        {"description, cut by the scroll bar", 5, 0, 1, 4, "edtGrid", {8725, 5310, 1010, 285}},
    };
    for (const Placed& row : propRows) {
        SCOPED_TRACE(row.name);
        sd->removeAll();
        runDialog(withProps(row.count), [&](Driver& d) {
            dlg().grdProps.setColWidth(1, 2000);
            d.clickCell(u"grdProps", row.row, row.col);
            EXPECT_EQ(shownEditor(dlg()), row.editor);
            EXPECT_EQ(shownRect(dlg()), row.rect);
        });
    }
}

TEST_F(CellPlacementTest, ARowAboveTheTablesIsAnError) {
    // The tables place the visible rows only; no click reaches a row scrolled out above.
    frmFuncDlg f;
    // This form is not run as a dialog, so the grid is set up by hand before its rows and top row
    // are changed.
    f.InitParamGrid();
    f.grdParams.setRows(10);
    f.grdParams.setTopRow(4);
    // A plain try block, because the error's number has to be checked and not only its type. Row 1
    // under top row 4 would be position -2, which the tables do not have.
    try {
        paramCellPlacement(f.grdParams, 1, 1);
        ADD_FAILURE() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), err::kSubscriptOutOfRange);
    }
    // Row 8 is the fifth visible row and so the last one the tables can place.
    EXPECT_EQ(paramCellPlacement(f.grdParams, 8, 1), (CellPlacement{3425, 4150, 2340, 1}));
}

}  // namespace
}  // namespace kelvarin::test
