// The grid's window: cell clicks and scroll-bar moves go to the driver; every change repaints.
#include "frontends/win32/ControlWindows.h"
#include "frontends/win32/GridWindow.h"
#include "ui/Grid.h"
#include "ui/UserActionDriver.h"

namespace kelvarin::win32 {
namespace {

// Ties a GridWindow to the general control window. Calling this inside the base constructor's
// arguments registers the class before a window of it is needed, and m_grid can then attach to the
// finished hwnd(). User actions leave through the two callbacks, and model changes come back
// through syncOwn() and applyOwn().
const wchar_t* registeredGridClass() {
    GridWindow::registerClass();
    return GridWindow::kClassName;
}

}  // namespace

GridControlWindow::GridControlWindow(const ui::Grid& grid, WindowContext& context, int id)
    : ControlWindow(grid, registeredGridClass(), WS_TABSTOP, 0, context, id),
      m_grid(std::make_unique<GridWindow>(hwnd(), grid, context.scale, context.font,
                                          context.boldFont)) {
    m_grid->onCellClicked([this](int16_t row, int16_t col) {
        act([&](ui::UserActionDriver& d) { d.clickCell(name(), row, col); });
    });
    m_grid->onScrolled([this](bool vertical, int16_t to) {
        act([&](ui::UserActionDriver& d) {
            if (vertical) {
                d.scrollVertically(name(), to);
            } else {
                d.scrollHorizontally(name(), to);
            }
        });
    });
}

GridControlWindow::~GridControlWindow() = default;

void GridControlWindow::syncOwn() {
    m_grid->refresh();
}

void GridControlWindow::applyOwn(const ui::ChangeNotice& notice) {
    m_grid->refresh();
    // Every notice is passed on, whatever its kind, since changed() also uses it to look for a
    // moved row marker.
    m_grid->accessibility().changed(notice);
}

}  // namespace kelvarin::win32
