// A grid's geometry in a screen's pixels, which every renderer paints, places and hit-tests by.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/Grid.h"
#include "ui/TwipsScale.h"

namespace kelvarin::ui {

// A scroll bar as a toolkit sets one up: where it lies in the grid's pixels, the positions it
// runs through (first to last), how many of them a page is, and where it stands.
struct ScrollBarPlacement {
    PixelRect rect;
    int first = 0;
    int last = 0;
    int page = 1;
    int position = 0;
};

class GridPixels {
  public:
    GridPixels(const Grid& grid, const TwipsScale& scale) : m_grid(grid), m_scale(scale) {}

    // A rectangle in the grid's own twips, in the grid's pixels. Every edge is rounded in form
    // coordinates, so a control placed over a cell by form coordinates covers it to the pixel.
    PixelRect toPixels(const Rect& gridRect) const;
    PixelRect cellRect(int16_t row, int16_t col) const {
        return toPixels(m_grid.cellRect(row, col));
    }
    PixelRect clientRect() const { return toPixels(m_grid.clientRect()); }
    PixelRect insideBorder() const { return toPixels(m_grid.insideBorder()); }

    // The shown cell under a point of the grid's pixels: the topmost in the order the cells are
    // painted, so a fixed cell wins over a cell scrolled under it; nullopt outside the cell area.
    std::optional<CellRef> cellAt(int x, int y) const;

    // The vertical bar runs through the top rows 1 to maxTopRow a page of rowsInView at a time;
    // the horizontal one through the left columns 1 to maxLeftCol a column at a time. nullopt
    // for a bar that is not shown.
    std::optional<ScrollBarPlacement> verticalBar() const;
    std::optional<ScrollBarPlacement> horizontalBar() const;

  private:
    const Grid& m_grid;
    TwipsScale m_scale;
};

}  // namespace kelvarin::ui
