// The grid's keyboard: moving the current cell, keeping it in view, and opening it as a click.
#include <algorithm>

#include "ui/Grid.h"
#include "ui/Keys.h"

namespace kelvarin::ui {

// Turns a key press into a new current cell and scrolls the grid just far enough to show it.
// userKey works out a target among the data cells, stores it through setRow and setCol, and then
// raises Click or RowColChange. scrollIntoView settles the top row and the left column separately
// and hands both to scrollTo in one call. Events other than Scroll come last, so their handlers
// find the new cell current and the scrolling done.
void Grid::scrollIntoView(int16_t row, int16_t col) {
    const auto rowHeightAt = [this](int16_t r) {
        return m_state.rowHeights[static_cast<std::size_t>(r)];
    };
    const auto colWidthAt = [this](int16_t c) {
        return m_state.colWidths[static_cast<std::size_t>(c)];
    };
    int16_t top = m_state.topRow;
    if (row < top) {
        top = row;
    } else {
        // The nearest top row from which the row still ends inside the client area.
        const Twips room = clientRect().bottom() - (kCellInset + fixedHeight());
        Twips used = 0;
        for (int16_t r = top; r <= row; ++r)
            used += rowHeightAt(r);
        // With room for 600 and rows of 250, going from top row 1 to row 4 starts at 1000, drops
        // rows 1 and 2 and ends at 500 with top row 3. Stopping at the row itself makes a row
        // taller than the room the top row instead of running past it.
        while (used > room && top < row) {
            used -= rowHeightAt(top);
            ++top;
        }
    }
    int16_t left = m_state.leftCol;
    if (col < left) {
        left = col;
    } else {
        const Twips room = clientRect().right() - (kCellInset + fixedWidth());
        Twips used = 0;
        for (int16_t c = left; c <= col; ++c)
            used += colWidthAt(c);
        while (used > room && left < col) {
            used -= colWidthAt(left);
            ++left;
        }
    }
    // Without a bar on an axis a person cannot scroll along it, so no key does either.
    if (!verticalBarShown())
        top = m_state.topRow;
    if (!horizontalBarShown())
        left = m_state.leftCol;
    // The cap leaves no blank space below the last row, and the target stays in view because the
    // rows from maxTopRow down to the last fit together.
    scrollTo(std::min(top, maxTopRow()), std::min(left, maxLeftCol()));
}

bool Grid::userKey(int16_t keyCode, int16_t shift, char16_t typed) {
    if ((shift & keys::kAltMask) != 0)
        return false;  // access keys belong to the form
    const bool ctrl = (shift & keys::kCtrlMask) != 0;
    const auto lastRow = static_cast<int16_t>(rows() - 1);
    const auto lastCol = static_cast<int16_t>(cols() - 1);
    // Takes an int so that a page step past the int16_t range is clamped before it is narrowed.
    // The range is never empty, since a grid has at least 2 rows.
    const auto clampRow = [&](int r) {
        return static_cast<int16_t>(std::clamp<int>(r, kFixedRows, lastRow));
    };
    const auto clampCol = [&](int c) {
        return static_cast<int16_t>(std::clamp<int>(c, kFixedCols, lastCol));
    };
    // These defaults lift a fixed cell into the data area, but the arrow and page keys step from
    // the stored position: Down from row 0 gives row 1, not row 2.
    int16_t row = clampRow(m_state.row);
    int16_t col = clampCol(m_state.col);
    bool opens = false;
    switch (keyCode) {
        case keys::kLeft:
            col = clampCol(m_state.col - 1);
            break;
        case keys::kRight:
            col = clampCol(m_state.col + 1);
            break;
        case keys::kUp:
            row = clampRow(m_state.row - 1);
            break;
        case keys::kDown:
            row = clampRow(m_state.row + 1);
            break;
        case keys::kHome:
            col = kFixedCols;
            if (ctrl)
                row = kFixedRows;
            break;
        case keys::kEnd:
            col = lastCol;
            if (ctrl)
                row = lastRow;
            break;
        case keys::kPageUp:
            row = clampRow(m_state.row - rowsInView());
            break;
        case keys::kPageDown:
            row = clampRow(m_state.row + rowsInView());
            break;
        case keys::kReturn:
        case keys::kF2:
            opens = true;
            break;
        default:
            // Leaves before setRow and setCol, so a key the grid does not use changes nothing.
            if (!keys::typesText(typed, shift))
                return false;
            opens = true;
            break;
    }
    const CellRef before{m_state.row, m_state.col};
    setRow(row);
    setCol(col);
    if (opens) {
        if (!rowIsVisible(row) || !colIsVisible(col))
            scrollIntoView(row, col);
        m_click.raise();
        return true;
    }
    scrollIntoView(row, col);
    // Down on the last row may still scroll that row back into view, but the cell is unchanged, so
    // no RowColChange follows; the key counts as handled all the same.
    if (CellRef{row, col} != before)
        m_rowColChange.raise();
    return true;
}

}  // namespace kelvarin::ui
