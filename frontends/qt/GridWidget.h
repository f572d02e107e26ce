// Paints a grid exactly where the control model lays out its cells, with its fixed heading row
// and marker column, bold cells and cell alignment, and reports clicks on cells and drags of its
// scroll bars. Cell rectangles come from the model's twips, rounded edge by edge in form
// coordinates, so a control placed over a cell by form coordinates covers it to the pixel.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "frontends/qt/ScreenScale.h"
#include "ui/Grid.h"
#include "ui/GridPixels.h"
#include "ui/Snapshot.h"

class QScrollBar;

namespace kelvarin::qt {

// Qt's flags for a cell's effective alignment (see Grid::effectiveAlignment).
Qt::Alignment cellTextAlignment(ui::CellAlignment alignment);

class GridWidget final : public QWidget {
  public:
    using CellClicked = std::function<void(int16_t row, int16_t col)>;
    using ScrollDragged = std::function<void(Qt::Orientation orientation, int position)>;

    GridWidget(const ui::Grid& grid, const ui::TwipsScale& scale);

    const ui::Grid& grid() const { return m_grid; }

    // A cell's full rectangle at the current scroll position, in this widget's pixels.
    QRect cellRect(int16_t row, int16_t col) const;
    // Where cells show: inside the border, left of and above the scroll bars shown.
    QRect clientRect() const;
    // The shown cell under a point, fixed cells included; nullopt outside every cell.
    std::optional<ui::CellRef> cellAt(const QPoint& point) const;
    QScrollBar& verticalBar() const { return *m_vertical; }
    QScrollBar& horizontalBar() const { return *m_horizontal; }

    // A press and release of the left button on the same cell.
    void onCellClicked(CellClicked handler) { m_cellClicked = std::move(handler); }
    // A scroll bar moved by the person (dragged, arrow, page or wheel) to a new position.
    void onScrollDragged(ScrollDragged handler) { m_scrollDragged = std::move(handler); }

    // Whether every heading (row 0) shows whole in its cell in the current font.
    bool headingsFit() const;

    // Re-reads the scroll bars and repaints, after any change of the grid.
    void refresh();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // The current cell, or the cell area while that cell is scrolled out of view, shows a focus
    // rectangle while the grid has the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void placeBars();
    void paintCell(QPainter& painter, int16_t row, int16_t col) const;

    const ui::Grid& m_grid;
    ui::GridPixels m_pixels;
    QScrollBar* m_vertical;
    QScrollBar* m_horizontal;
    std::optional<ui::CellRef> m_pressed;
    CellClicked m_cellClicked;
    ScrollDragged m_scrollDragged;
};

}  // namespace kelvarin::qt
