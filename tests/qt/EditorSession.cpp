// Set-up and helpers shared by the editor's on-screen scenarios and the screenshot tool.
#include "tests/qt/EditorSession.h"

#include "component/ComponentState.h"
#include "component/KeyScheme.h"
#include "entry/clsWizDlgs.h"
#include "frontends/qt/QtModalHost.h"
#include "model/ModelState.h"

namespace kelvarin::qt::test {

EditorSession::EditorSession() {
    ui::installModalHost(std::make_shared<QtModalHost>());
}

void EditorSession::addFunction() {
    sd->setItem(Text(keys::kOperation), int16_t{0});
}

void EditorSession::editFunction(const HostFunction& function) {
    sd->setItem(Text(keys::kOperation), int16_t{1});
    putHostFunction(*sd, function);
}

void EditorSession::run(const Steps& steps) {
    // Created here, as a host creates it before each use: it loads the tables.
    clsWizDlgs wizard;
    whileModal([&] { wizard.DisplayDialog(sd); }, steps);
}

GridWidget& gridWidget(QDialog& dialog, const char* name) {
    auto* grid = dynamic_cast<GridWidget*>(&child<QWidget>(dialog, name));
    if (grid == nullptr)
        throw MissingWidget(std::string(name) + " is not a grid");
    return *grid;
}

QRect inDialog(const QWidget& widget, const QDialog& dialog) {
    return {widget.mapTo(&dialog, QPoint(0, 0)), widget.size()};
}

QRect cellInDialog(const GridWidget& grid, int16_t row, int16_t col, const QDialog& dialog) {
    const QRect cell = grid.cellRect(row, col);
    return {grid.mapTo(&dialog, cell.topLeft()), cell.size()};
}

}  // namespace kelvarin::qt::test
