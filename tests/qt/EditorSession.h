// The editor as a host runs it on screen: fakes for the platform services (message boxes are
// recorded, not shown), the Qt modal host, and DisplayDialog on a host dictionary.
#pragma once

#include <QDialog>
#include <memory>

#include "automation/Dictionary.h"
#include "frontends/qt/GridWidget.h"
#include "tests/qt/DialogRunner.h"
#include "tests/qt/HostFunction.h"
#include "tests/support/Fakes.h"
#include "ui/ModalHost.h"

namespace kelvarin::qt::test {

class EditorSession {
  public:
    EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    // "Operation" 0: a new function.
    void addFunction();
    // "Operation" 1 and the function's keys.
    void editFunction(const HostFunction& function);
    // DisplayDialog on the dictionary, with steps run while the editor's dialog is up.
    void run(const Steps& steps);

    kelvarin::test::FakeServices fakes;
    std::shared_ptr<Dictionary> sd = std::make_shared<Dictionary>();

  private:
};

// The editor's grid widgets.
GridWidget& gridWidget(QDialog& dialog, const char* name);
// A rectangle of a widget in the dialog's coordinates.
QRect inDialog(const QWidget& widget, const QDialog& dialog);
// A grid cell's rectangle in the dialog's coordinates.
QRect cellInDialog(const GridWidget& grid, int16_t row, int16_t col, const QDialog& dialog);

}  // namespace kelvarin::qt::test
