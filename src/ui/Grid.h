// A grid with one fixed heading row (row 0) and one fixed marker column (column 0): cell text,
// bold and alignment per cell, column widths and row heights, a current cell, and vertical and
// horizontal scrolling with Click and Scroll events.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "ui/Control.h"

namespace kelvarin::ui {

// The platform's cell alignment codes.
enum class CellAlignment : int16_t {
    LeftTop = 0,
    LeftCenter = 1,
    LeftBottom = 2,
    CenterTop = 3,
    CenterCenter = 4,
    CenterBottom = 5,
    RightTop = 6,
    RightCenter = 7,
    RightBottom = 8,
    General = 9,  // the grid's default: text to the left, numbers to the right
};

// Which scroll bars the grid may show; a permitted bar shows only when the cells do not fit.
// The bars take room from each other: under Both, a grid whose columns nearly fill its width
// gets a horizontal bar as soon as the vertical one shows, and loses a row to it; allowing
// only Vertical keeps that row.
enum class ScrollBars { None, Horizontal, Vertical, Both };

// A cell by row and column, both from 0.
struct CellRef {
    int16_t row = 0;
    int16_t col = 0;
    friend bool operator==(const CellRef&, const CellRef&) = default;
};

class Grid final : public Control {
  public:
    static constexpr ControlKind kKind = ControlKind::Grid;
    static constexpr int16_t kFixedRows = 1;
    static constexpr int16_t kFixedCols = 1;

    // Geometry, in twips. The border and the scroll bars lie inside the control's rectangle;
    // the first (fixed) cell starts kCellInset inside its top-left corner, past the border and
    // the grid lines. The values are fitted to the measured placement of controls laid over
    // cells; data rows are kDataRowHeight apart.
    static constexpr Twips kBorder = 15;
    static constexpr Twips kCellInset = 45;
    static constexpr Twips kScrollBarSize = 255;
    static constexpr Twips kHeadingRowHeight = 225;
    static constexpr Twips kDataRowHeight = 250;
    static constexpr Twips kDefaultColWidth = 960;

    // Starts with 2 rows and 2 columns, row 1 / column 1 current and scrolled fully up and left.
    explicit Grid(const ControlSite& site);

    // Rows and columns. Counts below 2 raise error 380. Rows added get kDataRowHeight, columns
    // kDefaultColWidth. A current cell or scroll position beyond a smaller grid is pulled in.
    int16_t rows() const { return static_cast<int16_t>(m_state.rowHeights.size()); }
    int16_t cols() const { return static_cast<int16_t>(m_state.colWidths.size()); }
    void setRows(int16_t rows);
    void setCols(int16_t cols);
    // Inserts a row at index (1 to rows; appended without one; error 30009 outside that). The
    // cells take the tab-separated texts of cells from column 0 on. The current row number stays.
    void addItem(const Text& cells = {}, std::optional<int16_t> index = std::nullopt);
    // Removes row index (1 to rows - 1, else error 30009); the last row below the fixed row
    // cannot go (error 30015).
    void removeItem(int16_t index);
    // Sizes in twips; a negative size raises error 380.
    Twips colWidth(int16_t col) const;
    void setColWidth(int16_t col, Twips width);
    Twips rowHeight(int16_t row) const;

    // Cells, by row and column; an index outside the grid raises error 30009 (row) or 30010
    // (column).
    const Text& text(int16_t row, int16_t col) const;
    // A text held elsewhere is copied into the cell (into the room it has), a temporary moved.
    void setText(int16_t row, int16_t col, const Text& text);
    void setText(int16_t row, int16_t col, Text&& text);
    // The texts of one row's cells from firstCol on, as setText() of each: the row checked once.
    void setRowTexts(int16_t row, int16_t firstCol,
                     std::initializer_list<std::reference_wrapper<const Text>> texts);
    bool cellBold(int16_t row, int16_t col) const;
    void setCellBold(int16_t row, int16_t col, bool bold);
    CellAlignment cellAlignment(int16_t row, int16_t col) const;
    void setCellAlignment(int16_t row, int16_t col, CellAlignment alignment);
    // Where the cell's text shows: its alignment, or under General a number (as the form's
    // locale reads numbers) right and any other text left, centred on the line. Never General.
    CellAlignment effectiveAlignment(int16_t row, int16_t col) const;

    // The current cell; code may make a fixed cell current. Setting it raises no event.
    int16_t row() const { return m_state.row; }
    int16_t col() const { return m_state.col; }
    void setRow(int16_t row);
    void setCol(int16_t col);

    // The first visible row below the fixed row and column right of the fixed column. Setting
    // either accepts 1 to rows - 1 (cols - 1), scrolls no further than maxTopRow (maxLeftCol)
    // and raises Scroll when the position changes. Any change of the position raises Scroll,
    // also one caused by removing rows or resizing.
    int16_t topRow() const { return m_state.topRow; }
    int16_t leftCol() const { return m_state.leftCol; }
    void setTopRow(int16_t row);
    void setLeftCol(int16_t col);
    // The furthest scroll positions: where the last row (column) has just come fully into view.
    int16_t maxTopRow() const;
    int16_t maxLeftCol() const;

    ScrollBars scrollBars() const { return m_state.scrollBars; }
    void setScrollBars(ScrollBars bars);
    bool verticalBarShown() const { return bars().vertical; }
    bool horizontalBarShown() const { return bars().horizontal; }

    // The rows that fit wholly below the fixed row from the top row on, at least 1: the page of
    // the vertical scroll bar and the step of Page Up and Page Down.
    int16_t rowsInView() const;
    // Where a shown scroll bar lies in the grid's own coordinates: along the right (bottom) edge
    // inside the border, short of the corner when both show; nullopt when the bar is not shown.
    std::optional<Rect> verticalBarRect() const;
    std::optional<Rect> horizontalBarRect() const;
    // The grid's rectangle inside its border, in its own coordinates.
    Rect insideBorder() const;

    // A row (column) is visible when any part of it lies inside the client area at the current
    // scroll position; the fixed row and column are always laid out first.
    bool rowIsVisible(int16_t row) const;
    bool colIsVisible(int16_t col) const;
    // The cells on screen in the order a renderer paints them: the scrolled data cells first,
    // then the fixed row and column, which lie over the cells scrolled under them. A hit test
    // walks it backwards.
    std::vector<CellRef> shownCells() const;
    // The full, unclipped cell rectangle at the current scroll position, in the grid's own
    // coordinates; cells scrolled out lie under the fixed row or column.
    Rect cellRect(int16_t row, int16_t col) const;
    Rect cellFormRect(int16_t row, int16_t col) const;
    // Where cells show: inside the border and left of and above the scroll bars shown.
    Rect clientRect() const;
    Rect clientFormRect() const;

    // Click: a person clicked a cell, after it became current, or pressed Enter or F2 or typed a
    // character on the current cell. Scroll: the position changed. RowColChange: a person moved
    // the current cell by a key, after the grid scrolled it into view (code moving it raises
    // nothing).
    void onClick(std::function<void()> handler) { m_click.connect(std::move(handler)); }
    void onScroll(std::function<void()> handler) { m_scroll.connect(std::move(handler)); }
    void onRowColChange(std::function<void()> handler) {
        m_rowColChange.connect(std::move(handler));
    }

  private:
    friend class UserActionDriver;

    struct Cell {
        Text text;
        bool bold = false;
        CellAlignment alignment = CellAlignment::General;
    };
    // The cells row after row in one vector (rows x columns): a grid of many rows costs one
    // allocation, not one per row.
    struct State {
        std::vector<Twips> rowHeights;
        std::vector<Cell> cells;
        std::vector<Twips> colWidths;
        Twips totalRowHeight = 0;
        int16_t row = 1;
        int16_t col = 1;
        int16_t topRow = 1;
        int16_t leftCol = 1;
        ScrollBars scrollBars = ScrollBars::Both;
    };
    struct Bars {
        bool vertical = false;
        bool horizontal = false;
    };

    void recordDesign() override;
    void restoreDesign() override;
    void resized() override { keepInRange(); }

    // A person's click on a cell: a heading cell makes the cell of the top visible row in its
    // column current, a marker cell the cell of the first visible column in its row (the
    // corner both), so a click always lands on a visible data cell; then Click.
    void userClickCell(int16_t row, int16_t col);
    // The keyboard with the focus on the grid. The arrows, Home and End (with Ctrl: the first or
    // last cell of the grid) and Page Up and Page Down move the current cell among the data
    // cells and scroll it into view, raising Scroll as code's scrolling does, then RowColChange
    // when the cell changed; a fixed current cell counts as the data cell next to it. Enter, F2
    // and a typed character raise Click on the current data cell, as a click on it does, and
    // leave a cell that shows (even in part) where it is; only a cell scrolled wholly out of
    // view is brought in first. No key scrolls along an axis whose scroll bar is not shown.
    bool userKey(int16_t keyCode, int16_t shift, char16_t typed) override;
    // Scrolls as little as needed for the data cell to lie wholly in view (or to be the top row
    // and first column when it is larger than the client area), along the axes whose scroll bar
    // is shown.
    void scrollIntoView(int16_t row, int16_t col);

    void checkRow(int16_t row) const;
    void checkCol(int16_t col) const;
    Cell& cellAt(int16_t row, int16_t col);
    template <class AnyText>
    void setCellText(int16_t row, int16_t col, AnyText&& text);
    const Cell& cellAt(int16_t row, int16_t col) const;
    std::size_t cellIndex(int16_t row, int16_t col) const {
        return static_cast<std::size_t>(row) * m_state.colWidths.size() +
               static_cast<std::size_t>(col);
    }
    // After rows, columns or sizes changed: pulls the current cell and the scroll position in.
    void keepInRange();
    void scrollTo(int16_t topRow, int16_t leftCol);

    Bars bars() const;
    Twips fixedHeight() const;
    Twips fixedWidth() const;
    Twips rowTop(int16_t row) const;
    Twips colLeft(int16_t col) const;

    State m_state;
    State m_design;
    Event<> m_click;
    Event<> m_scroll;
    Event<> m_rowColChange;
};

}  // namespace kelvarin::ui
