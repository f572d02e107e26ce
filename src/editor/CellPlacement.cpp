// The in-cell editors' placement: computed from the grid's cells, or taken from the designed
// placement tables while the grid still has the geometry they were measured on.
#include "editor/CellPlacement.h"

#include <algorithm>
#include <span>

#include "automation/AutomationError.h"
#include "editor/GridGeometry.h"

namespace kelvarin {
namespace {

constexpr int16_t kGridCols = 5;
constexpr int16_t kIOCol = 4;
// Up to four parameters (five rows with the heading) leave the vertical scroll bar away, and
// the designed I/O list then reaches over its room.
constexpr int16_t kMostRowsWithoutBar = 5;
constexpr ui::Twips kIOWiderWithoutBar = 265;

// What a grid's placement tables were measured on: its rectangle on the form (the frame's
// place plus the grid's place inside it, as designed) and its column widths.
struct GridDesign {
    ui::Rect formRect;
    std::span<const int32_t> colWidths;
    std::span<const int16_t> colEdges;
    std::span<const int16_t> rowTops;
    bool ioColumnWidens;
};

GridDesign paramGridDesign() {
    return {{2880, 2880, 7125, 1500}, gParamGridWidths, gParamColEdges, gParamRowTops, true};
}

GridDesign propGridDesign() {
    return {{2880, 5040, 7125, 1500}, gPropGridWidths, gPropColEdges, gPropRowTops, false};
}

ui::Twips tableEntry(std::span<const int16_t> table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        throw AutomationError::standard(err::kSubscriptOutOfRange);
    return table[static_cast<std::size_t>(index)];
}

// Rows above the top row and columns left of the first one lie under the fixed row and column
// and are never visible, so the search for the first visible one starts at the scroll position.
int16_t firstVisibleRow(const ui::Grid& grid) {
    int16_t row = grid.topRow();
    while (row < grid.rows() && !grid.rowIsVisible(row))
        ++row;
    return row;
}

int16_t firstVisibleCol(const ui::Grid& grid) {
    int16_t col = grid.leftCol();
    while (col < grid.cols() && !grid.colIsVisible(col))
        ++col;
    return col;
}

// The rows from the first visible one down to the cell's row decide the cell's top, so only
// their heights matter beside the heading row's.
bool hasDesignedGeometry(const ui::Grid& grid, const GridDesign& design, int16_t firstRow,
                         int16_t row) {
    if (grid.formRect() != design.formRect || grid.cols() != kGridCols ||
        design.colWidths.size() < static_cast<std::size_t>(kGridCols)) {
        return false;
    }
    for (int16_t col = 0; col < kGridCols; ++col) {
        if (grid.colWidth(col) != design.colWidths[static_cast<std::size_t>(col)])
            return false;
    }
    if (grid.rowHeight(0) != ui::Grid::kHeadingRowHeight)
        return false;
    for (int16_t r = firstRow; r <= row && r < grid.rows(); ++r) {
        if (grid.rowHeight(r) != ui::Grid::kDataRowHeight)
            return false;
    }
    return true;
}

// Columns scrolled out to the left shift every cell by their designed widths, which are the
// differences of the edges in between.
CellPlacement designedPlacement(const ui::Grid& grid, const GridDesign& design, int16_t row,
                                int16_t col, int16_t firstRow, int16_t firstCol) {
    const int index = row - firstRow + 1;
    if (index < 0 || index > 5)
        throw AutomationError::standard(err::kSubscriptOutOfRange);
    const auto& edges = design.colEdges;
    CellPlacement at;
    at.left = tableEntry(edges, col) - (tableEntry(edges, firstCol) - tableEntry(edges, 1));
    at.top = tableEntry(design.rowTops, index);
    at.width = tableEntry(edges, col + 1) - tableEntry(edges, col);
    if (design.ioColumnWidens && col == kIOCol && grid.rows() <= kMostRowsWithoutBar)
        at.width += kIOWiderWithoutBar;
    at.firstVisibleCol = firstCol;
    return at;
}

CellPlacement computedPlacement(const ui::Grid& grid, int16_t row, int16_t col, int16_t firstCol) {
    const ui::Rect cell = grid.cellFormRect(row, col);
    const ui::Twips shownRight = std::min(cell.right(), grid.clientFormRect().right());
    return {cell.left, cell.top, std::max<ui::Twips>(0, shownRight - cell.left), firstCol};
}

CellPlacement placementOver(const ui::Grid& grid, const GridDesign& design, int16_t row,
                            int16_t col) {
    const int16_t firstRow = firstVisibleRow(grid);
    const int16_t firstCol = firstVisibleCol(grid);
    if (hasDesignedGeometry(grid, design, firstRow, row))
        return designedPlacement(grid, design, row, col, firstRow, firstCol);
    return computedPlacement(grid, row, col, firstCol);
}

}  // namespace

CellPlacement paramCellPlacement(const ui::Grid& grdParams, int16_t row, int16_t col) {
    return placementOver(grdParams, paramGridDesign(), row, col);
}

CellPlacement propCellPlacement(const ui::Grid& grdProps, int16_t row, int16_t col) {
    return placementOver(grdProps, propGridDesign(), row, col);
}

void moveEditorTo(ui::Control& editor, const CellPlacement& at) {
    editor.move(at.left, at.top, at.width);
    editor.bringToFront();
}

void openTextEditor(ui::TextBox& edtGrid, ui::ComboBox& cbGrid, const CellPlacement& at,
                    const Text& text, bool bFocus) {
    // Shown before the focus moves: a hidden control cannot take it.
    edtGrid.setVisible(true);
    cbGrid.setVisible(false);
    moveEditorTo(edtGrid, at);
    if (bFocus)
        edtGrid.setFocus();
    edtGrid.setText(text);
    edtGrid.selectAll();
}

}  // namespace kelvarin
