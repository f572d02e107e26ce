// Grid rows and cells, scrolling and its events, visibility at the designed size, and cell
// rectangles against the measured placement of the editor's in-cell editors.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "automation/AutomationError.h"
#include "ui/Container.h"
#include "ui/ControlErrors.h"
#include "ui/Form.h"
#include "ui/Grid.h"

namespace kelvarin::ui {
namespace {

// The editor's two grids as designed: same place in two frames, different column widths.
struct DesignedGrids {
    // Members are initialised in the order they are declared: the form must exist before create is
    // called on it, and each frame before the grid placed inside it.
    Form form{u"frmFuncDlg"};
    Frame& frmParamList = form.create<Frame>(u"frmParamList", {240, 2520, 9855, 2000});
    Grid& grdParams = form.create<Grid>(u"grdParams", frmParamList, {2640, 360, 7125, 1500});
    Frame& frmPropList = form.create<Frame>(u"frmPropList", {240, 4680, 9855, 2000});
    Grid& grdProps = form.create<Grid>(u"grdProps", frmPropList, {2640, 360, 7125, 1500});
    // One entry per Scroll event, written as the grid's name, its top row and its left column,
    // such as "grdProps 1,3".
    std::vector<std::string> scrolls;

    DesignedGrids() {
        // The widths add up to 7040 twips, just under the grid's 7125, so the columns fit only
        // while no vertical bar takes room from them.
        layOut(grdParams, {500, 2340, 1400, 1400, 1400});
        grdParams.setScrollBars(ScrollBars::Vertical);
        // These add up to 9300 twips, more than the grid is wide. Its scroll bar setting is left
        // at the default, which lets both bars appear.
        layOut(grdProps, {500, 1500, 1400, 1900, 4000});
        for (Grid* g : {&grdParams, &grdProps}) {
            // The handlers go on after the layout, so nothing raised while laying out reaches the
            // log. They keep this, so the struct must stay where it was constructed; g is copied
            // because the loop variable changes.
            g->onScroll([this, g] {
                scrolls.push_back(toUtf8(g->name()) + " " + std::to_string(g->topRow()) + "," +
                                  std::to_string(g->leftCol()));
            });
        }
    }

    static void layOut(Grid& grid, const std::vector<Twips>& widths) {
        // The column count comes first, since a width can only be given to a column that exists.
        grid.setCols(static_cast<int16_t>(widths.size()));
        for (std::size_t c = 0; c < widths.size(); ++c) {
            grid.setColWidth(static_cast<int16_t>(c), widths[c]);
        }
    }

    static void setDataRows(Grid& grid, int16_t count) {
        // One row more for the heading: 5 data rows make a grid of 6 rows.
        grid.setRows(static_cast<int16_t>(count + 1));
    }
};

std::vector<int16_t> visibleDataRows(const Grid& grid) {
    std::vector<int16_t> rows;
    // Starts at 1 to leave out the heading. A row that is only partly in view counts as visible,
    // so the result can hold one row more than fits whole.
    for (int16_t r = 1; r < grid.rows(); ++r) {
        if (grid.rowIsVisible(r))
            rows.push_back(r);
    }
    return rows;
}

std::vector<int16_t> visibleDataCols(const Grid& grid) {
    std::vector<int16_t> cols;
    // Column 0 is the fixed marker column and is left out.
    for (int16_t c = 1; c < grid.cols(); ++c) {
        if (grid.colIsVisible(c))
            cols.push_back(c);
    }
    return cols;
}

int32_t errorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const AutomationError& e) {
        // Only AutomationError is turned into a number. Another exception type passes through and
        // fails the test by itself, and an action that throws nothing gives 0.
        return e.number();
    }
    return 0;
}

TEST(GridPlacement, CellRectanglesMatchTheMeasuredTablesWithinOnePixel) {
    // The measured tables are hand-made (the property columns do not add up to their widths),
    // so the geometry is fitted to them within one pixel (15 twips) rather than exactly.
    DesignedGrids g;
    // Five data rows bring up the vertical bar of the parameter grid, which the clipped right edge
    // below depends on.
    DesignedGrids::setDataRows(g.grdParams, 5);
    DesignedGrids::setDataRows(g.grdProps, 5);
    struct Row {
        std::string name;
        Twips table;
        Twips geometry;
    };
    std::vector<Row> rows;
    const Twips paramTableEdges[] = {3425, 5765, 7160, 8555};
    const Twips propTableEdges[] = {3425, 4910, 6335, 8210};
    for (int16_t c = 1; c <= 4; ++c) {
        // Columns count from 1 after the marker column, the tables from 0.
        const auto i = static_cast<std::size_t>(c - 1);
        rows.push_back({"param column " + std::to_string(c) + " left", paramTableEdges[i],
                        g.grdParams.cellFormRect(1, c).left});
        rows.push_back({"prop column " + std::to_string(c) + " left", propTableEdges[i],
                        g.grdProps.cellFormRect(1, c).left});
    }
    rows.push_back({"param column 4 right, clipped by the vertical bar", 9735,
                    g.grdParams.clientFormRect().right()});
    // This edge lies far beyond the grid's own right side at 240 + 2640 + 7125 = 10005, so
    // cellFormRect does not clip a cell to the grid. The parameter column above therefore takes
    // its clipped edge from the client area.
    rows.push_back({"prop column 4 right", 12235, g.grdProps.cellFormRect(1, 4).right()});
    for (int16_t k = 1; k <= 5; ++k) {
        rows.push_back({"param row " + std::to_string(k) + " top",
                        static_cast<Twips>(3150 + 250 * (k - 1)),
                        g.grdParams.cellFormRect(k, 1).top});
        rows.push_back({"prop row " + std::to_string(k) + " top",
                        static_cast<Twips>(5300 + 250 * (k - 1)),
                        g.grdProps.cellFormRect(k, 1).top});
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The difference may go either way. The second property column, for example, starts at
        // 3425 + 1500 = 4925 by its widths, and the table has 4910, exactly the 15 allowed.
        EXPECT_NEAR(row.geometry, row.table, 15);
    }
    // The distance between rows is exact; the tolerance above is only for the hand-made tables.
    EXPECT_EQ(g.grdParams.cellFormRect(2, 1).top - g.grdParams.cellFormRect(1, 1).top, 250);

    // Without the vertical bar (at most four parameters) the I/O editor is 265 twips wider,
    // reaching 10000: the client area then ends within one pixel of that.
    DesignedGrids::setDataRows(g.grdParams, 4);
    EXPECT_FALSE(g.grdParams.verticalBarShown());
    EXPECT_NEAR(g.grdParams.clientFormRect().right(), 9735 + 265, 15);
}

TEST(GridVisibility, TheParameterGridShowsFiveDataRows) {
    struct Row {
        int16_t dataRows;
        bool verticalBar;
        std::vector<int16_t> visible;
    };
    const Row rows[] = {
        {1, false, {1}},
        {4, false, {1, 2, 3, 4}},
        {5, true, {1, 2, 3, 4, 5}},  // the fifth row is partly covered, so the bar shows
        {8, true, {1, 2, 3, 4, 5}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dataRows);
        DesignedGrids g;
        DesignedGrids::setDataRows(g.grdParams, row.dataRows);
        EXPECT_EQ(g.grdParams.verticalBarShown(), row.verticalBar);
        // This grid allows the vertical bar only, so the narrowed client area cuts into the last
        // column instead of bringing a horizontal bar.
        EXPECT_FALSE(g.grdParams.horizontalBarShown());
        EXPECT_EQ(visibleDataRows(g.grdParams), row.visible);
        EXPECT_EQ(visibleDataCols(g.grdParams), (std::vector<int16_t>{1, 2, 3, 4}));
    }
}

TEST(GridVisibility, BothBarsOnTheParameterGridCostItsFifthRow) {
    // The vertical bar narrows the grid below its columns' 7040 twips, which brings the
    // horizontal bar; that is why the parameter grid allows the vertical bar only.
    DesignedGrids g;
    g.grdParams.setScrollBars(ScrollBars::Both);
    DesignedGrids::setDataRows(g.grdParams, 5);
    EXPECT_TRUE(g.grdParams.horizontalBarShown());
    // The horizontal bar takes its height from the rows. Row 5, partly in view beside the vertical
    // bar alone, is now covered completely.
    EXPECT_EQ(visibleDataRows(g.grdParams), (std::vector<int16_t>{1, 2, 3, 4}));
}

TEST(GridVisibility, ThePropertyGridScrollsSideways) {
    DesignedGrids g;
    Grid& grid = g.grdProps;
    EXPECT_TRUE(grid.horizontalBarShown()) << "9300 twips of columns in a 7125 twips grid";
    EXPECT_FALSE(grid.verticalBarShown());
    DesignedGrids::setDataRows(grid, 6);
    EXPECT_TRUE(grid.verticalBarShown());
    EXPECT_EQ(visibleDataRows(grid), (std::vector<int16_t>{1, 2, 3, 4}))
        << "the fifth row lies under the horizontal bar";

    EXPECT_EQ(visibleDataCols(grid), (std::vector<int16_t>{1, 2, 3, 4}));
    // Beside the 500 twips of the marker column, columns 3 and 4 need 1900 + 4000, in all 6400
    // twips, which fit. Starting at column 2 would need 7800, more than the grid's 7125.
    EXPECT_EQ(grid.maxLeftCol(), 3) << "the description column fits whole from column 3 on";
    // Column 4 exists, so the call raises no error; it is held at the maximum of 3. A column that
    // does not exist raises one instead.
    grid.setLeftCol(4);
    EXPECT_EQ(grid.leftCol(), 3);
    EXPECT_EQ(visibleDataCols(grid), (std::vector<int16_t>{3, 4}));
    // The editor places over column c at its unscrolled edge minus the width scrolled out.
    EXPECT_EQ(grid.cellFormRect(1, 3).left, 3425);
    // The event carries the position reached, 3, not the 4 that was asked for.
    EXPECT_EQ(g.scrolls, (std::vector<std::string>{"grdProps 1,3"}));
}

TEST(GridScrolling, ScrollRunsWheneverThePositionChanges) {
    DesignedGrids g;
    Grid& grid = g.grdParams;
    DesignedGrids::setDataRows(grid, 7);
    EXPECT_EQ(grid.maxTopRow(), 4) << "rows 4 to 7 fit whole";
    grid.setTopRow(3);
    // Setting the position it already has raises nothing, so the log below holds one entry for two
    // calls.
    grid.setTopRow(3);
    EXPECT_EQ(g.scrolls, (std::vector<std::string>{"grdParams 3,1"}))
        << "code scrolls raise it too";

    // Add as the editor does: append row 8, then make it the fifth visible row.
    grid.addItem();
    // With eight data rows the largest top row is 5, so 4 is accepted unchanged and row 8 shows
    // only in part.
    grid.setTopRow(4);
    EXPECT_EQ(visibleDataRows(grid), (std::vector<int16_t>{4, 5, 6, 7, 8}));

    g.scrolls.clear();
    grid.setTopRow(8);
    EXPECT_EQ(grid.topRow(), 5) << "no further than the last row fully in view";
    // Seven data rows are left, for which the largest top row is 4 again, so the grid moves up
    // from 5 by itself.
    grid.removeItem(1);
    EXPECT_EQ(grid.topRow(), 4);
    EXPECT_EQ(g.scrolls, (std::vector<std::string>{"grdParams 5,1", "grdParams 4,1"}))
        << "fewer rows pull the position in, and that is a scroll too";

    EXPECT_FALSE(grid.rowIsVisible(3));
    // A row scrolled out still has a rectangle, placed above the top row, even though rowIsVisible
    // denies it.
    EXPECT_LT(grid.cellRect(3, 1).top, grid.cellRect(4, 1).top)
        << "rows above lie under the heading";
}

TEST(GridScrolling, TheFixedColumnTakesItsShareOfTheRoom) {
    DesignedGrids g;
    // Columns 2 to 4 now take 1000 + 1900 + 4000 = 6900 twips; with the marker column's 500 that
    // makes 7400, too wide for 7125.
    g.grdProps.setColWidth(2, 1000);
    // Columns 2 to 4 (6900 twips) would fit the client area, but not beside the marker column.
    EXPECT_EQ(g.grdProps.maxLeftCol(), 3);
    // Now 6400 + 500 = 6900 twips, which fit.
    g.grdProps.setColWidth(2, 500);
    EXPECT_EQ(g.grdProps.maxLeftCol(), 2);
}

TEST(GridRows, InsertAndRemoveKeepCellsInOrder) {
    DesignedGrids g;
    Grid& grid = g.grdParams;
    grid.setText(1, 1, u"a");
    // Tabs separate the columns from column 0 on, so the leading tab leaves the marker cell empty
    // and "c" lands in column 1.
    grid.addItem(u"\tc\tScalar");
    // The index is the row the new one becomes: "b" takes row 2 and pushes "c" down to 3.
    grid.addItem(u"\tb", 2);
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.text(2, 1), u"b");
    EXPECT_EQ(grid.text(3, 1), u"c");
    EXPECT_EQ(grid.text(3, 2), u"Scalar");
    EXPECT_EQ(grid.rowHeight(2), Grid::kDataRowHeight);

    // Row 3 is the last row, so the removal below leaves the current row pointing past the end.
    grid.setRow(3);
    grid.setCellBold(3, 0, true);
    grid.setCellAlignment(3, 3, CellAlignment::LeftBottom);
    grid.removeItem(2);
    EXPECT_EQ(grid.text(2, 1), u"c");
    EXPECT_TRUE(grid.cellBold(2, 0)) << "formatting moves with its row";
    EXPECT_EQ(grid.cellAlignment(2, 3), CellAlignment::LeftBottom);
    // Alignment belongs to a single cell; the neighbour of the one set is still General.
    EXPECT_EQ(grid.cellAlignment(2, 2), CellAlignment::General);
    EXPECT_EQ(grid.row(), 2) << "a current row past the end is pulled in";
}

TEST(GridRows, BadIndexesRaiseThePlatformErrors) {
    struct Row {
        const char* name;
        std::function<void(Grid&)> action;
        int32_t number;
    };
    const Row rows[] = {
        {"insert into the heading", [](Grid& g) { g.addItem(u"", 0); }, kErrInvalidRowValue},
        {"insert past the end", [](Grid& g) { g.addItem(u"", 5); }, kErrInvalidRowValue},
        {"remove the heading", [](Grid& g) { g.removeItem(0); }, kErrInvalidRowValue},
        {"remove the last data row",
         [](Grid& g) {
             // Leaves the heading and one data row, which is the least a grid may hold.
             g.setRows(2);
             g.removeItem(1);
         },
         kErrCannotRemoveLastRow},
        {"cell in no column", [](Grid& g) { g.setText(1, 5, u"x"); }, kErrInvalidColValue},
        {"current row below 0", [](Grid& g) { g.setRow(-1); }, kErrInvalidRowValue},
        {"top row in the heading", [](Grid& g) { g.setTopRow(0); }, kErrInvalidRowValue},
        {"left column past the end", [](Grid& g) { g.setLeftCol(5); }, kErrInvalidColValue},
        {"one row only", [](Grid& g) { g.setRows(1); }, kErrInvalidPropertyValue},
        {"negative width", [](Grid& g) { g.setColWidth(1, -1); }, kErrInvalidPropertyValue},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DesignedGrids g;
        // Two additions make four rows, 0 to 3, so index 5 is past the end. The columns run from 0
        // to 4.
        g.grdParams.addItem();
        g.grdParams.addItem();
        // The action is wrapped so that it throws inside errorNumberOf. A missing error gives 0
        // and shows up as a mismatch.
        EXPECT_EQ(errorNumberOf([&] { row.action(g.grdParams); }), row.number);
    }
}

}  // namespace
}  // namespace kelvarin::ui
