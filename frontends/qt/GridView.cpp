// The grid's view: cell clicks and scroll-bar drags go to the driver; every change repaints.
#include "frontends/qt/ControlViews.h"
#include "frontends/qt/GridAccessible.h"
#include "frontends/qt/GridWidget.h"
#include "ui/Grid.h"
#include "ui/UserActionDriver.h"

namespace kelvarin::qt {

GridView::GridView(const ui::Grid& grid, QWidget* parent, ViewContext& context)
    : ControlView(grid, new GridWidget(grid, context.scale), parent, context),
      m_grid(static_cast<GridWidget*>(widget())) {
    installGridAccessibility();
    m_grid->onCellClicked([this](int16_t row, int16_t col) {
        act([&](ui::UserActionDriver& d) { d.clickCell(name(), row, col); });
    });
    m_grid->onScrollDragged([this](Qt::Orientation orientation, int position) {
        const auto to = static_cast<int16_t>(position);
        act([&](ui::UserActionDriver& d) {
            if (orientation == Qt::Vertical) {
                d.scrollVertically(name(), to);
            } else {
                d.scrollHorizontally(name(), to);
            }
        });
        // Where the model would not go, the bar goes back.
        m_grid->refresh();
    });
}

bool GridView::captionFits() const {
    return m_grid->headingsFit();
}

void GridView::syncOwn() {
    m_grid->refresh();
}

void GridView::applyOwn(const ui::ChangeNotice& notice) {
    m_grid->refresh();
    announceGridChange(*m_grid, notice);
}

}  // namespace kelvarin::qt
