// The up-down spinner: two arrow buttons that fill the control, up above down.
#include <QToolButton>
#include <QVBoxLayout>

#include "frontends/qt/ControlViews.h"
#include "ui/UpDown.h"
#include "ui/UserActionDriver.h"

namespace kelvarin::qt {

UpDownView::UpDownView(const ui::UpDown& upDown, QWidget* parent, ViewContext& context)
    : ControlView(upDown, new QWidget, parent, context) {
    auto* layout = new QVBoxLayout(widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto addArrow = [&](Qt::ArrowType arrow, ui::SpinDirection direction) {
        auto* button = new QToolButton;
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        // A spin leaves the focus where it is, as the driver's spin does.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, direction] {
            act([this, direction](ui::UserActionDriver& d) { d.spin(name(), direction); });
        });
    };
    addArrow(Qt::UpArrow, ui::SpinDirection::Up);
    addArrow(Qt::DownArrow, ui::SpinDirection::Down);
}

}  // namespace kelvarin::qt
