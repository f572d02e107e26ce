// Cell, client and scroll-bar rectangles of a grid rounded to pixels, and the hit test on them.
#include "ui/GridPixels.h"

#include <vector>

namespace kelvarin::ui {
namespace {

// Converts the grid's twips rectangles to pixels and finds the cell under a point using those same
// rectangles, so painting and hit testing agree. The left and top edges belong to a rectangle and
// the right and bottom edges do not, so neighbours sharing an edge never both claim a pixel.
bool contains(const PixelRect& rect, int x, int y) {
    return x >= rect.left && x < rect.right() && y >= rect.top && y < rect.bottom();
}

}  // namespace

PixelRect GridPixels::toPixels(const Rect& gridRect) const {
    const Rect origin = m_grid.formRect();
    return m_scale.rect(gridRect.offsetBy(origin.left, origin.top), origin.left, origin.top);
}

std::optional<CellRef> GridPixels::cellAt(int x, int y) const {
    // Cell rectangles are not clipped, so without this test a partly shown cell would also answer
    // for points on a scroll bar or the border.
    if (!contains(clientRect(), x, y))
        return std::nullopt;
    const std::vector<CellRef> cells = m_grid.shownCells();
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        if (contains(cellRect(cell->row, cell->col), x, y))
            return *cell;
    }
    return std::nullopt;
}

std::optional<ScrollBarPlacement> GridPixels::verticalBar() const {
    const std::optional<Rect> at = m_grid.verticalBarRect();
    if (!at)
        return std::nullopt;
    return ScrollBarPlacement{toPixels(*at), Grid::kFixedRows, m_grid.maxTopRow(),
                              m_grid.rowsInView(), m_grid.topRow()};
}

std::optional<ScrollBarPlacement> GridPixels::horizontalBar() const {
    const std::optional<Rect> at = m_grid.horizontalBarRect();
    if (!at)
        return std::nullopt;
    return ScrollBarPlacement{toPixels(*at), Grid::kFixedCols, m_grid.maxLeftCol(), 1,
                              m_grid.leftCol()};
}

}  // namespace kelvarin::ui
