// Window flags, size, position and the close box of a form's dialog.
#include "frontends/qt/FormDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include "frontends/qt/WindowHints.h"

namespace kelvarin::qt {

// A dialog window with an owner (or, on X11, Qt's application group) is transient, which keeps
// it on top of its owner; the hints keep it out of the task bar and without a minimize button,
// so it cannot be lost behind other windows while it blocks the host.
FormDialog::FormDialog(QWidget* owner) : QDialog(owner) {
    markAsDialogWindow(*this);
    setModal(true);
    setSizeGripEnabled(false);
}

void FormDialog::finish() {
    m_finished = true;
    done(QDialog::Rejected);
}

void FormDialog::setClientSize(const QSize& size) {
    setFixedSize(size);
}

void FormDialog::centreOnScreen() {
    const QRect screen = this->screen()->availableGeometry();
    move(screen.center() - QPoint(width() / 2, height() / 2));
}

void FormDialog::closeEvent(QCloseEvent* event) {
    if (m_finished) {
        event->accept();
        return;
    }
    event->ignore();
    if (m_closeBox)
        m_closeBox();
}

void FormDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !m_finished) {
        // Queued: the window manager finishes its own state change first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isMinimized())
                    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
                raise();
                activateWindow();
            },
            Qt::QueuedConnection);
    }
}

void FormDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->ignore();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace kelvarin::qt
