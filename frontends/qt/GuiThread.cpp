// Qt widgets live on the thread that created the QApplication.
#include "frontends/qt/GuiThread.h"

#include <QApplication>
#include <QThread>

#include "automation/AutomationError.h"

namespace kelvarin::qt {

void requireGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    if (qobject_cast<const QApplication*>(app) == nullptr ||
        QThread::currentThread() != app->thread()) {
        throw AutomationError(err::kInvalidCall,
                              u"Qt dialogs need a QApplication and must run on its thread");
    }
}

}  // namespace kelvarin::qt
