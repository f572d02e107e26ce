// The application object, created once, and one instance of each Qt service.
#include "frontends/qt/QtToolkit.h"

#include <QApplication>

#include "frontends/qt/QtFileDialog.h"
#include "frontends/qt/QtMessageBoxes.h"
#include "frontends/qt/QtModalHost.h"

namespace kelvarin::qt {

QtToolkit::QtToolkit(int& argc, char** argv)
    : m_ownApplication(QApplication::instance() == nullptr
                           ? std::make_unique<QApplication>(argc, argv)
                           : nullptr),
      m_messageBoxes(std::make_shared<QtMessageBoxes>()),
      m_fileDialog(std::make_shared<QtFileDialog>()),
      m_modalHost(std::make_shared<QtModalHost>()) {
    // A run of dialogs without a main window: one of them closing must not end the others.
    if (m_ownApplication)
        m_ownApplication->setQuitOnLastWindowClosed(false);
}

QtToolkit::~QtToolkit() = default;

}  // namespace kelvarin::qt
