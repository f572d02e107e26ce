// A release of the left button inside the widget is a click; the event goes on to the widget.
#include "frontends/qt/ClickFilter.h"

#include <QMouseEvent>
#include <QWidget>

namespace kelvarin::qt {

ClickFilter::ClickFilter(QWidget* target, QObject* owner, std::function<void()> clicked)
    : QObject(owner), m_clicked(std::move(clicked)) {
    target->installEventFilter(this);
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* widget = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton &&
            widget->rect().contains(mouse->position().toPoint()))
            m_clicked();
    }
    return false;
}

}  // namespace kelvarin::qt
