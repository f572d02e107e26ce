// Painting, hit testing and scroll bars of a grid, all from the model's own cell geometry.
#include "frontends/qt/GridWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStyleOptionHeader>

#include "frontends/qt/GridAccessible.h"
#include "frontends/qt/QtText.h"

namespace kelvarin::qt {
namespace {

using ui::CellAlignment;
using ui::Grid;

// Room between a cell's edges and its text, in pixels.
constexpr int kTextPadding = 3;

}  // namespace

// General leaves the switch and is drawn left and vertically centered. Without a default label, a
// compiler can warn when an enumerator is added and not handled.
Qt::Alignment cellTextAlignment(CellAlignment alignment) {
    switch (alignment) {
        case CellAlignment::LeftTop:
            return Qt::AlignLeft | Qt::AlignTop;
        case CellAlignment::LeftCenter:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case CellAlignment::LeftBottom:
            return Qt::AlignLeft | Qt::AlignBottom;
        case CellAlignment::CenterTop:
            return Qt::AlignHCenter | Qt::AlignTop;
        case CellAlignment::CenterCenter:
            return Qt::AlignCenter;
        case CellAlignment::CenterBottom:
            return Qt::AlignHCenter | Qt::AlignBottom;
        case CellAlignment::RightTop:
            return Qt::AlignRight | Qt::AlignTop;
        case CellAlignment::RightCenter:
            return Qt::AlignRight | Qt::AlignVCenter;
        case CellAlignment::RightBottom:
            return Qt::AlignRight | Qt::AlignBottom;
        case CellAlignment::General:
            break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// The bars are children of the widget, so Qt deletes them with it. The grid is held by reference
// and must outlive the widget.
GridWidget::GridWidget(const ui::Grid& grid, const ui::TwipsScale& scale)
    : m_grid(grid),
      m_pixels(grid, scale),
      m_vertical(new QScrollBar(Qt::Vertical, this)),
      m_horizontal(new QScrollBar(Qt::Horizontal, this)) {
    // Tab reaches the grid; a click takes the focus only when the form says so, as a click
    // that lands on no cell keeps the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // Qt then skips erasing the background, so paintEvent() has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The bars stay hidden until placeBars() finds a place for them, and never take the focus from
    // the grid or another control.
    for (QScrollBar* bar : {m_vertical, m_horizontal}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
        // Only the person moves a bar: refresh() sets them with their signals blocked.
        connect(bar, &QScrollBar::valueChanged, this, [this, bar](int position) {
            if (m_scrollDragged)
                m_scrollDragged(bar->orientation(), position);
        });
    }
}

QRect GridWidget::cellRect(int16_t row, int16_t col) const {
    return toQRect(m_pixels.cellRect(row, col));
}

QRect GridWidget::clientRect() const {
    return toQRect(m_pixels.clientRect());
}

std::optional<ui::CellRef> GridWidget::cellAt(const QPoint& point) const {
    return m_pixels.cellAt(point.x(), point.y());
}

// Measures each heading in its own weight. The 1 is the grid line at the right edge: a text 40
// pixels wide needs 40 + 6 + 1 = 47, the same room that paintCell() leaves.
bool GridWidget::headingsFit() const {
    for (int16_t col = 0; col < m_grid.cols(); ++col) {
        QFont heading = font();
        heading.setBold(m_grid.cellBold(0, col));
        const int needed = QFontMetrics(heading).horizontalAdvance(toQString(m_grid.text(0, col)));
        if (needed + 2 * kTextPadding + 1 > cellRect(0, col).width())
            return false;
    }
    return true;
}

void GridWidget::placeBars() {
    const auto place = [](QScrollBar& bar, const std::optional<ui::ScrollBarPlacement>& at) {
        // setRange() and setValue() can emit valueChanged, which would reach the scroll handler as
        // if a person had moved the bar.
        const QSignalBlocker quiet(&bar);
        bar.setVisible(at.has_value());
        if (!at)
            return;
        bar.setGeometry(toQRect(at->rect));
        // The range goes first, because setValue() clamps to the range in force.
        bar.setRange(at->first, at->last);
        bar.setValue(at->position);
        bar.setPageStep(at->page);
    };
    place(*m_vertical, m_pixels.verticalBar());
    place(*m_horizontal, m_pixels.horizontalBar());
}

// Bars are placed at once, while update() just schedules a paint, so several changes in a row may
// share one repaint.
void GridWidget::refresh() {
    placeBars();
    update();
}

void GridWidget::resizeEvent(QResizeEvent*) {
    refresh();
}

void GridWidget::moveEvent(QMoveEvent*) {
    // Edges are rounded in form coordinates, so a move can shift them by a pixel.
    refresh();
}

void GridWidget::focusInEvent(QFocusEvent*) {
    // Repaints for the focus rectangle, then tells assistive technology which cell is current.
    update();
    announceGridFocus(*this);
}

void GridWidget::focusOutEvent(QFocusEvent*) {
    update();
}

void GridWidget::paintCell(QPainter& painter, int16_t row, int16_t col) const {
    const QRect cell = cellRect(row, col);
    const QPalette& pal = palette();
    const bool fixed = row < Grid::kFixedRows || col < Grid::kFixedCols;
    painter.save();
    // Keeps a partly scrolled cell from painting over the border or the bars. The surrounding save
    // and restore stop the clip, pen and font from leaking into the next cell.
    painter.setClipRect(cell.intersected(clientRect()));
    if (fixed) {
        QStyleOptionHeader header;
        header.initFrom(this);
        header.state |= QStyle::State_Raised;
        header.rect = cell;
        header.orientation = Qt::Horizontal;
        header.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_HeaderSection, &header, &painter, this);
    } else {
        painter.fillRect(cell, pal.base());
        painter.setPen(pal.color(QPalette::Midlight).darker(125));
        // Each cell draws only its right and bottom lines; its neighbors supply the other two, so
        // lines are not doubled.
        painter.drawLine(cell.topRight(), cell.bottomRight());
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    }
    const QString text = toQString(m_grid.text(row, col));
    if (!text.isEmpty()) {
        QFont font = painter.font();
        font.setBold(m_grid.cellBold(row, col));
        painter.setFont(font);
        painter.setPen(pal.color(fixed ? QPalette::ButtonText : QPalette::Text));
        // Leaves out the padding and the line at right and bottom: a cell 50 pixels wide keeps 50
        // - 3 - 4 = 43 for text.
        painter.drawText(cell.adjusted(kTextPadding, 0, -kTextPadding - 1, -1),
                         cellTextAlignment(m_grid.effectiveAlignment(row, col)), text);
    }
    painter.restore();
}

void GridWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    // The fills go from outside in, each covering part of the last: what remains of the first is
    // the border, and what remains of the second is the area beside the cells that the bars do not
    // cover.
    painter.fillRect(rect(), pal.color(QPalette::Dark));
    const QRect client = clientRect();
    painter.fillRect(toQRect(m_pixels.insideBorder()), pal.window());
    painter.fillRect(client, pal.base());

    for (const ui::CellRef& cell : m_grid.shownCells())
        paintCell(painter, cell.row, cell.col);

    if (!hasFocus())
        return;
    painter.setClipRect(client);
    if (m_grid.rowIsVisible(m_grid.row()) && m_grid.colIsVisible(m_grid.col())) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Shrinks by one pixel at left and top and by two at right and bottom, where the grid
        // lines run.
        focus.rect = cellRect(m_grid.row(), m_grid.col()).adjusted(1, 1, -2, -2);
        focus.backgroundColor = pal.color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    } else {
        // The current cell is scrolled out of view: the cell area's edge shows the focus.
        painter.setPen(pal.color(QPalette::Highlight));
        // drawRect() with a one-pixel pen paints one pixel past the given width and height, hence
        // the smaller rectangle.
        painter.drawRect(client.adjusted(0, 0, -1, -1));
    }
}

// Any press first forgets the earlier one, so pressing a second button during a left click cancels
// that click.
void GridWidget::mousePressEvent(QMouseEvent* event) {
    m_pressed.reset();
    if (event->button() == Qt::LeftButton)
        m_pressed = cellAt(event->position().toPoint());
}

void GridWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // The stored press is cleared before the handler runs, so one press yields one click at most.
    // Releasing over another cell, or over none, reports nothing.
    const std::optional<ui::CellRef> pressed = std::exchange(m_pressed, std::nullopt);
    if (pressed && pressed == cellAt(event->position().toPoint()) && m_cellClicked)
        m_cellClicked(pressed->row, pressed->col);
}

// The bar works out the step itself, and its valueChanged then takes the same path as a drag. The
// vertical bar is preferred; with neither shown, the wheel does nothing here.
void GridWidget::wheelEvent(QWheelEvent* event) {
    QScrollBar* bar = m_grid.verticalBarShown()     ? m_vertical
                      : m_grid.horizontalBarShown() ? m_horizontal
                                                    : nullptr;
    if (bar != nullptr)
        QApplication::sendEvent(bar, event);
}

}  // namespace kelvarin::qt
