// Grid geometry: which scroll bars show and where, the client area, cell rectangles, row and
// column visibility, the rows in view and the furthest scroll positions. Work is bounded by the
// visible rows, except for the rows between a cell and the top row when a far cell's rectangle
// is asked for.
#include <algorithm>
#include <numeric>

#include "ui/ControlErrors.h"
#include "ui/Grid.h"

namespace kelvarin::ui {

// Computes the grid's geometry afresh from the row heights, column widths, scroll position and
// control size, caching no result. The scroll bars come first: clientRect takes their room off,
// and visibility, rowsInView and the furthest scroll positions are measured against the client
// area. The bars depend on the total content size and not on the scroll position, so maxTopRow and
// maxLeftCol can be asked for while a new position is still being chosen. rowTop and colLeft place
// cells relative to the current top row and left column.
Grid::Bars Grid::bars() const {
    const ScrollBars allowed = m_state.scrollBars;
    const bool mayV = allowed == ScrollBars::Vertical || allowed == ScrollBars::Both;
    const bool mayH = allowed == ScrollBars::Horizontal || allowed == ScrollBars::Both;
    const Twips contentRight =
        kCellInset + std::accumulate(m_state.colWidths.begin(), m_state.colWidths.end(), Twips{0});
    // The row total is kept in the state rather than summed here, so it must change together with
    // rowHeights or the vertical bar will be wrong.
    const Twips contentBottom = kCellInset + m_state.totalRowHeight;
    // One bar narrows the room for the other direction, so settle it in two rounds.
    Bars shown;
    // Take a 2000 by 2000 grid with content reaching 2925 across and 1770 down. Round one finds no
    // need for a vertical bar (limit 1985) but shows the horizontal one; round two lowers the
    // limit to 1730 and adds the vertical bar. Bars are only ever added, so a third round would
    // change nothing.
    for (int round = 0; round < 2; ++round) {
        shown.vertical =
            mayV && contentBottom > height() - kBorder - (shown.horizontal ? kScrollBarSize : 0);
        shown.horizontal =
            mayH && contentRight > width() - kBorder - (shown.vertical ? kScrollBarSize : 0);
    }
    return shown;
}

Rect Grid::clientRect() const {
    const Bars shown = bars();
    // The border comes off twice here because this is a width; bars() takes it off once because it
    // compares a right edge measured from the control's left side. The clamp to 0 below keeps a
    // very small grid from getting a negative size.
    const Twips w = width() - 2 * kBorder - (shown.vertical ? kScrollBarSize : 0);
    const Twips h = height() - 2 * kBorder - (shown.horizontal ? kScrollBarSize : 0);
    return {kBorder, kBorder, std::max<Twips>(0, w), std::max<Twips>(0, h)};
}

int16_t Grid::rowsInView() const {
    const Twips room = clientRect().bottom() - (kCellInset + fixedHeight());
    Twips used = 0;
    int16_t count = 0;
    for (int16_t r = m_state.topRow; r < rows(); ++r) {
        used += m_state.rowHeights[static_cast<std::size_t>(r)];
        // A row cut off by the bottom edge is not counted: room for 600 holds two rows of 250.
        if (used > room)
            break;
        ++count;
    }
    // A page of 0 would leave Page Up and Page Down stuck on a grid too low for one whole row.
    return std::max<int16_t>(1, count);
}

std::optional<Rect> Grid::verticalBarRect() const {
    const Bars shown = bars();
    if (!shown.vertical)
        return std::nullopt;
    return Rect{width() - kBorder - kScrollBarSize, kBorder, kScrollBarSize,
                height() - 2 * kBorder - (shown.horizontal ? kScrollBarSize : 0)};
}

std::optional<Rect> Grid::horizontalBarRect() const {
    const Bars shown = bars();
    if (!shown.horizontal)
        return std::nullopt;
    return Rect{kBorder, height() - kBorder - kScrollBarSize,
                width() - 2 * kBorder - (shown.vertical ? kScrollBarSize : 0), kScrollBarSize};
}

Rect Grid::insideBorder() const {
    return {kBorder, kBorder, width() - 2 * kBorder, height() - 2 * kBorder};
}

Rect Grid::clientFormRect() const {
    const Rect form = formRect();
    return clientRect().offsetBy(form.left, form.top);
}

Twips Grid::fixedHeight() const {
    Twips h = 0;
    for (int16_t r = 0; r < kFixedRows; ++r)
        h += m_state.rowHeights[static_cast<std::size_t>(r)];
    return h;
}

Twips Grid::fixedWidth() const {
    Twips w = 0;
    for (int16_t c = 0; c < kFixedCols; ++c)
        w += m_state.colWidths[static_cast<std::size_t>(c)];
    return w;
}

Twips Grid::rowTop(int16_t row) const {
    const auto height = [this](int16_t r) {
        return m_state.rowHeights[static_cast<std::size_t>(r)];
    };
    Twips y = kCellInset;
    // Fixed rows stay put, so their position ignores topRow.
    if (row < kFixedRows) {
        for (int16_t r = 0; r < row; ++r)
            y += height(r);
        return y;
    }
    y += fixedHeight();
    // At most one of these two loops runs. With a heading of 225, data rows of 250 and top row 3,
    // row 5 lies at 45 + 225 + 500 = 770, while row 1 lies at 270 - 500 = -230, above the grid.
    for (int16_t r = m_state.topRow; r < row; ++r)
        y += height(r);
    for (int16_t r = row; r < m_state.topRow; ++r)
        y -= height(r);
    return y;
}

Twips Grid::colLeft(int16_t col) const {
    const auto width = [this](int16_t c) { return m_state.colWidths[static_cast<std::size_t>(c)]; };
    Twips x = kCellInset;
    if (col < kFixedCols) {
        for (int16_t c = 0; c < col; ++c)
            x += width(c);
        return x;
    }
    x += fixedWidth();
    // The same walk as in rowTop: with widths of 960 and left column 2, column 4 starts at 45 +
    // 960 + 1920 = 2925.
    for (int16_t c = m_state.leftCol; c < col; ++c)
        x += width(c);
    for (int16_t c = col; c < m_state.leftCol; ++c)
        x -= width(c);
    return x;
}

bool Grid::rowIsVisible(int16_t row) const {
    checkRow(row);
    const Twips bottom = clientRect().bottom();
    if (row < kFixedRows)
        return rowTop(row) < bottom;
    if (row < m_state.topRow)
        return false;
    Twips y = kCellInset + fixedHeight();
    // Stops once the bottom edge is reached, so asking about a far row costs no more than the rows
    // on screen; rowTop would add up every row in between.
    for (int16_t r = m_state.topRow; r < row && y < bottom; ++r) {
        y += m_state.rowHeights[static_cast<std::size_t>(r)];
    }
    return y < bottom;
}

std::vector<CellRef> Grid::shownCells() const {
    std::vector<int16_t> shownRows{0};
    // Starts at the top row, which is at least 1, so row 0 is not listed twice. The first row out
    // of view ends the walk, as later rows start no higher.
    for (int16_t row = topRow(); row < rows() && rowIsVisible(row); ++row)
        shownRows.push_back(row);
    std::vector<int16_t> shownCols{0};
    for (int16_t col = leftCol(); col < cols() && colIsVisible(col); ++col)
        shownCols.push_back(col);
    std::vector<CellRef> cells;
    cells.reserve(shownRows.size() * shownCols.size());
    for (const bool fixedPass : {false, true}) {
        for (const int16_t row : shownRows) {
            for (const int16_t col : shownCols) {
                // Keeps data cells in the first pass and fixed cells in the second, which gives
                // the painting order.
                if ((row < kFixedRows || col < kFixedCols) == fixedPass)
                    cells.push_back({row, col});
            }
        }
    }
    return cells;
}

bool Grid::colIsVisible(int16_t col) const {
    checkCol(col);
    const Twips right = clientRect().right();
    if (col < kFixedCols)
        return colLeft(col) < right;
    if (col < m_state.leftCol)
        return false;
    Twips x = kCellInset + fixedWidth();
    for (int16_t c = m_state.leftCol; c < col && x < right; ++c) {
        x += m_state.colWidths[static_cast<std::size_t>(c)];
    }
    // Only the left edge decides, so a column cut off on the right still counts, while one
    // starting exactly at the edge does not.
    return x < right;
}

int16_t Grid::maxTopRow() const {
    const Twips room = clientRect().bottom() - (kCellInset + fixedHeight());
    auto top = static_cast<int16_t>(rows() - 1);
    Twips used = m_state.rowHeights[static_cast<std::size_t>(top)];
    // Walks up from the last row while one more still fits. With 10 rows of 250 and room for 600,
    // rows 9 and 8 use 500 and row 7 would make 750, so the result is 8. A last row taller than
    // the room is itself the answer.
    while (top > kFixedRows &&
           used + m_state.rowHeights[static_cast<std::size_t>(top - 1)] <= room) {
        --top;
        used += m_state.rowHeights[static_cast<std::size_t>(top)];
    }
    return top;
}

int16_t Grid::maxLeftCol() const {
    // The room shrinks when the vertical bar shows, so adding rows can raise the furthest left
    // column.
    const Twips room = clientRect().right() - (kCellInset + fixedWidth());
    auto left = static_cast<int16_t>(cols() - 1);
    Twips used = m_state.colWidths[static_cast<std::size_t>(left)];
    while (left > kFixedCols &&
           used + m_state.colWidths[static_cast<std::size_t>(left - 1)] <= room) {
        --left;
        used += m_state.colWidths[static_cast<std::size_t>(left)];
    }
    return left;
}

Rect Grid::cellRect(int16_t row, int16_t col) const {
    checkRow(row);
    checkCol(col);
    return {colLeft(col), rowTop(row), m_state.colWidths[static_cast<std::size_t>(col)],
            m_state.rowHeights[static_cast<std::size_t>(row)]};
}

Rect Grid::cellFormRect(int16_t row, int16_t col) const {
    const Rect form = formRect();
    return cellRect(row, col).offsetBy(form.left, form.top);
}

}  // namespace kelvarin::ui
