// Rows, columns, cells, the current cell and the scroll position of a grid.
#include "ui/Grid.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "automation/AutomationError.h"
#include "automation/Conversions.h"
#include "ui/ControlErrors.h"
#include "ui/Form.h"

namespace kelvarin::ui {

// Keeps a grid's cells in one row-major vector beside the vectors of column widths and row
// heights, which have to change together. Operations that alter the layout follow one order: check
// the arguments, edit the vectors and the running total of row heights, send the Layout notice,
// then call keepInRange to pull the current cell and scroll position back inside. Scrolling,
// whether requested or forced by such a change, passes through scrollTo, which raises the scroll
// event. A new grid has two rows and two columns.
Grid::Grid(const ControlSite& site) : Control(site, kKind) {
    m_state.colWidths.assign(2, kDefaultColWidth);
    m_state.rowHeights = {kHeadingRowHeight, kDataRowHeight};
    m_state.cells.resize(4);
    // Later row changes adjust this total by differences instead of summing again, so code that
    // touches rowHeights must update it too.
    m_state.totalRowHeight = kHeadingRowHeight + kDataRowHeight;
}

// The whole state is copied: cells, sizes, current cell and scroll position all return to these
// values on a later load.
void Grid::recordDesign() {
    Control::recordDesign();
    m_design = m_state;
}

void Grid::restoreDesign() {
    Control::restoreDesign();
    m_state = m_design;
}

void Grid::checkRow(int16_t row) const {
    if (row < 0 || row >= rows())
        throw invalidRowValue();
}

void Grid::checkCol(int16_t col) const {
    if (col < 0 || col >= cols())
        throw invalidColValue();
}

// Both indexes are checked separately because a column past the end would otherwise land on a
// valid cell of the next row. When both are wrong, the row error is the one raised.
Grid::Cell& Grid::cellAt(int16_t row, int16_t col) {
    checkRow(row);
    checkCol(col);
    return m_state.cells[cellIndex(row, col)];
}

const Grid::Cell& Grid::cellAt(int16_t row, int16_t col) const {
    checkRow(row);
    checkCol(col);
    return m_state.cells[cellIndex(row, col)];
}

void Grid::setRows(int16_t rows) {
    if (rows < kFixedRows + 1)
        throw invalidPropertyValue();
    if (rows == this->rows())
        return;
    auto& heights = m_state.rowHeights;
    // Rows leave from the bottom, and each takes its own height out of the total, as heights may
    // differ.
    while (static_cast<int16_t>(heights.size()) > rows) {
        m_state.totalRowHeight -= heights.back();
        heights.pop_back();
    }
    // Counts only when rows are gained: going from 3 to 5 adds two data row heights, while after
    // the loop above the difference is 0.
    m_state.totalRowHeight += (rows - this->rows()) * kDataRowHeight;
    heights.resize(static_cast<std::size_t>(rows), kDataRowHeight);
    // With the column count unchanged, resizing at the end keeps the remaining cells in place.
    m_state.cells.resize(static_cast<std::size_t>(rows) * m_state.colWidths.size());
    notify(Change::Layout);
    keepInRange();
}

void Grid::setCols(int16_t cols) {
    if (cols < kFixedCols + 1)
        throw invalidPropertyValue();
    if (cols == this->cols())
        return;
    const std::size_t from = m_state.colWidths.size();
    const auto to = static_cast<std::size_t>(cols);
    const std::size_t kept = std::min(from, to);
    // A different column count shifts the start of each row, so the cells are moved into a new
    // vector. Going from 2 to 3 columns, row 1 moves from positions 2 and 3 to 3 and 4, and
    // position 5 stays an empty cell.
    std::vector<Cell> cells(m_state.rowHeights.size() * to);
    for (std::size_t r = 0; r < m_state.rowHeights.size(); ++r) {
        Cell* source = m_state.cells.data() + r * from;
        std::move(source, source + kept, cells.data() + r * to);
    }
    m_state.cells = std::move(cells);
    m_state.colWidths.resize(to, kDefaultColWidth);
    notify(Change::Layout);
    keepInRange();
}

void Grid::addItem(const Text& cells, std::optional<int16_t> index) {
    const int16_t at = index.value_or(rows());
    // An index equal to the row count is valid and appends; the fixed rows cannot be pushed down.
    if (at < kFixedRows || at > rows())
        throw invalidRowValue();
    if (rows() == std::numeric_limits<int16_t>::max()) {
        throw AutomationError::standard(err::kOverflow);
    }
    const auto first = m_state.cells.begin() + static_cast<std::ptrdiff_t>(cellIndex(at, 0));
    // The insertion may reallocate, so the cells are filled through the returned iterator and not
    // through first.
    const auto added = m_state.cells.insert(first, m_state.colWidths.size(), Cell{});
    std::size_t col = 0;
    // Each tab ends one cell's text. In a two-column grid "a\tb\tc" fills "a" and "b" and drops
    // the rest, while "a" alone leaves the second cell empty.
    for (std::size_t start = 0; !cells.empty() && col < m_state.colWidths.size(); ++col) {
        const std::size_t tab = cells.find(u'\t', start);
        added[static_cast<std::ptrdiff_t>(col)].text =
            cells.substr(start, tab == Text::npos ? Text::npos : tab - start);
        if (tab == Text::npos)
            break;
        start = tab + 1;
    }
    m_state.rowHeights.insert(m_state.rowHeights.begin() + at, kDataRowHeight);
    m_state.totalRowHeight += kDataRowHeight;
    notify(Change::Layout);
    keepInRange();
}

void Grid::removeItem(int16_t index) {
    if (index < kFixedRows || index >= rows())
        throw invalidRowValue();
    if (rows() == kFixedRows + 1)
        throw cannotRemoveLastRow();
    // The height and the position of the cells are read while the row still exists.
    m_state.totalRowHeight -= m_state.rowHeights[static_cast<std::size_t>(index)];
    const auto first = m_state.cells.begin() + static_cast<std::ptrdiff_t>(cellIndex(index, 0));
    m_state.cells.erase(first, first + static_cast<std::ptrdiff_t>(m_state.colWidths.size()));
    m_state.rowHeights.erase(m_state.rowHeights.begin() + index);
    notify(Change::Layout);
    keepInRange();
}

Twips Grid::colWidth(int16_t col) const {
    checkCol(col);
    return m_state.colWidths[static_cast<std::size_t>(col)];
}

void Grid::setColWidth(int16_t col, Twips width) {
    checkCol(col);
    if (width < 0)
        throw invalidPropertyValue();
    Twips& current = m_state.colWidths[static_cast<std::size_t>(col)];
    if (width == current)
        return;
    current = width;
    notify(Change::Layout);
    keepInRange();
}

Twips Grid::rowHeight(int16_t row) const {
    checkRow(row);
    return m_state.rowHeights[static_cast<std::size_t>(row)];
}

const Text& Grid::text(int16_t row, int16_t col) const {
    return cellAt(row, col).text;
}

// One body for the copying and the moving setText. The text is forwarded only after the
// comparison, so an equal text is neither copied nor moved from.
template <class AnyText>
void Grid::setCellText(int16_t row, int16_t col, AnyText&& text) {
    Cell& cell = cellAt(row, col);
    if (text == cell.text)
        return;
    cell.text = std::forward<AnyText>(text);
    notify(Change::Cell, row, col);
}

void Grid::setRowTexts(int16_t row, int16_t firstCol,
                       std::initializer_list<std::reference_wrapper<const Text>> texts) {
    checkRow(row);
    checkCol(firstCol);
    // Checking both ends before the first write means a run that does not fit changes no cell.
    // Three texts from column 2 need column 4 to exist.
    checkCol(static_cast<int16_t>(firstCol + static_cast<int16_t>(texts.size()) - 1));
    Cell* cell = &m_state.cells[cellIndex(row, firstCol)];
    auto col = firstCol;
    for (const Text& text : texts) {
        if (text != cell->text) {
            cell->text = text;
            notify(Change::Cell, row, col);
        }
        ++cell;
        ++col;
    }
}

void Grid::setText(int16_t row, int16_t col, const Text& text) {
    setCellText(row, col, text);
}

void Grid::setText(int16_t row, int16_t col, Text&& text) {
    setCellText(row, col, std::move(text));
}

bool Grid::cellBold(int16_t row, int16_t col) const {
    return cellAt(row, col).bold;
}

void Grid::setCellBold(int16_t row, int16_t col, bool bold) {
    Cell& cell = cellAt(row, col);
    if (bold == cell.bold)
        return;
    cell.bold = bold;
    notify(Change::Cell, row, col);
}

CellAlignment Grid::cellAlignment(int16_t row, int16_t col) const {
    return cellAt(row, col).alignment;
}

void Grid::setCellAlignment(int16_t row, int16_t col, CellAlignment alignment) {
    Cell& cell = cellAt(row, col);
    if (alignment == cell.alignment)
        return;
    cell.alignment = alignment;
    notify(Change::Cell, row, col);
}

// General is resolved on each call from the current text and the form's locale, so a new text or
// locale can change the side without any alignment being set.
CellAlignment Grid::effectiveAlignment(int16_t row, int16_t col) const {
    const Cell& cell = cellAt(row, col);
    if (cell.alignment != CellAlignment::General)
        return cell.alignment;
    return conv::isNumeric(cell.text, form().locale()) ? CellAlignment::RightCenter
                                                       : CellAlignment::LeftCenter;
}

void Grid::setRow(int16_t row) {
    checkRow(row);
    if (row == m_state.row)
        return;
    m_state.row = row;
    notify(Change::CurrentCell);
}

void Grid::setCol(int16_t col) {
    checkCol(col);
    if (col == m_state.col)
        return;
    m_state.col = col;
    notify(Change::CurrentCell);
}

// An index outside the scrollable rows is an error, but a valid one too far down is lowered: with
// maxTopRow() at 6, asking for 8 gives 6.
void Grid::setTopRow(int16_t row) {
    if (row < kFixedRows || row >= rows())
        throw invalidRowValue();
    scrollTo(std::min(row, maxTopRow()), m_state.leftCol);
}

void Grid::setLeftCol(int16_t col) {
    if (col < kFixedCols || col >= cols())
        throw invalidColValue();
    scrollTo(m_state.topRow, std::min(col, maxLeftCol()));
}

void Grid::setScrollBars(ScrollBars bars) {
    if (bars == m_state.scrollBars)
        return;
    m_state.scrollBars = bars;
    notify(Change::Layout);
    keepInRange();
}

// Both positions are stored before the hook and then the scroll handler run, so either reads the
// new values, and a handler that sets the same position again ends here without recursion.
void Grid::scrollTo(int16_t topRow, int16_t leftCol) {
    if (topRow == m_state.topRow && leftCol == m_state.leftCol)
        return;
    m_state.topRow = topRow;
    m_state.leftCol = leftCol;
    notify(Change::Scroll);
    m_scroll.raise();
}

void Grid::keepInRange() {
    const auto lastRow = static_cast<int16_t>(rows() - 1);
    const auto lastCol = static_cast<int16_t>(cols() - 1);
    if (m_state.row > lastRow || m_state.col > lastCol) {
        // Shrinking from 10 rows to 4 moves a current row of 8 to 3. Row and column are corrected
        // together so that one notice covers both.
        m_state.row = std::min(m_state.row, lastRow);
        m_state.col = std::min(m_state.col, lastCol);
        notify(Change::CurrentCell);
    }
    scrollTo(std::min(m_state.topRow, maxTopRow()), std::min(m_state.leftCol, maxLeftCol()));
}

// A click on a fixed row or column selects the first scrolled one instead: with topRow at 5, a
// click in the heading makes row 5 current. Click is raised last, when the handler can read the
// new cell, and also when the cell was already current.
void Grid::userClickCell(int16_t row, int16_t col) {
    setRow(row < kFixedRows ? m_state.topRow : row);
    setCol(col < kFixedCols ? m_state.leftCol : col);
    m_click.raise();
}

}  // namespace kelvarin::ui
