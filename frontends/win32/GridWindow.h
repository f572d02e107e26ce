// A window class of our own that paints a grid exactly where the control model lays out its
// cells: the fixed heading row and marker column, bold cells and cell alignment, the focus on
// the current cell, and two scroll bars placed as the model places them. It reports clicks on
// cells and moves of its scroll bars, and hosts windows placed over its cells as its children,
// so that it clips them. Cell rectangles come from the model's twips, rounded edge by edge in
// form coordinates, so a window placed over a cell by form coordinates covers it to the pixel.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "frontends/win32/BoldText.h"
#include "frontends/win32/GridAccessible.h"
#include "ui/Grid.h"
#include "ui/GridPixels.h"
#include "ui/Snapshot.h"
#include "ui/TwipsScale.h"

namespace kelvarin::win32 {

// Asks a grid window, from any process, where a cell is: wParam MAKEWPARAM(row, col), lParam 0
// for the top-left corner or 1 for the bottom-right one. The result is MAKELRESULT(x, y) in the
// grid window's pixels, or -1 for a cell that is not shown.
inline constexpr UINT kGridGetCellCorner = WM_USER + 1;

class GridWindow {
  public:
    using CellClicked = std::function<void(int16_t row, int16_t col)>;
    using Scrolled = std::function<void(bool vertical, int16_t position)>;
    using FocusArrived = std::function<void()>;

    static constexpr wchar_t kClassName[] = L"KelvarinGrid";
    // Registers the window class once per process.
    static void registerClass();

    // Takes over a window of kClassName.
    GridWindow(HWND window, const ui::Grid& grid, const ui::TwipsScale& scale, HFONT font,
               HFONT boldFont);
    ~GridWindow();
    GridWindow(const GridWindow&) = delete;
    GridWindow& operator=(const GridWindow&) = delete;

    HWND hwnd() const { return m_hwnd; }
    // A cell's full rectangle at the current scroll position, in the window's pixels.
    RECT cellRect(int16_t row, int16_t col) const;
    // Where cells show: inside the border, left of and above the scroll bars shown.
    RECT clientRect() const;
    // The shown cell under a point, fixed cells included; nullopt outside every cell.
    std::optional<ui::CellRef> cellAt(POINT point) const;
    // Limits a child window placed over the cells (an in-cell editor) to the cell area, so that
    // it never covers the scroll bars or the border.
    void clipToCells(HWND child) const;
    HWND verticalBar() const { return m_vertical; }
    HWND horizontalBar() const { return m_horizontal; }

    // A press and release of the left button on the same cell.
    void onCellClicked(CellClicked handler) { m_cellClicked = std::move(handler); }
    // A scroll bar moved by the person (arrow, page, thumb or wheel) to a new position.
    void onScrolled(Scrolled handler) { m_scrolled = std::move(handler); }
    // The grid window took the focus.
    void onFocusArrived(FocusArrived handler) { m_focusArrived = std::move(handler); }

    // Re-reads the scroll bars and repaints, after any change of the grid.
    void refresh();
    // What assistive technology reads of the grid.
    GridAccessibility& accessibility() { return *m_accessible; }

  private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void placeBars();
    void paint(HDC dc) const;
    void paintCell(HDC dc, int16_t row, int16_t col) const;
    void scrollBy(bool vertical, UINT request);

    HWND m_hwnd;
    const ui::Grid& m_grid;
    ui::GridPixels m_pixels;
    HFONT m_font;
    BoldText m_bold;
    HWND m_vertical;
    HWND m_horizontal;
    std::optional<ui::CellRef> m_pressed;
    int m_wheelRest = 0;
    CellClicked m_cellClicked;
    Scrolled m_scrolled;
    FocusArrived m_focusArrived;
    std::unique_ptr<GridAccessibility> m_accessible;
};

}  // namespace kelvarin::win32
