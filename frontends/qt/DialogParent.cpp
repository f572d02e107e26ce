// Owners for message boxes, file dialogs and the editor.
#include "frontends/qt/DialogParent.h"

#include <QApplication>
#include <QWidget>

namespace kelvarin::qt {

QWidget* dialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

}  // namespace kelvarin::qt
