// What every view does alike: geometry, visibility, enabled state and stacking.
#include "frontends/qt/ControlView.h"

#include "frontends/qt/QtText.h"
#include "ui/AccessibleName.h"
#include "ui/Container.h"

namespace kelvarin::qt {

ControlView::ControlView(const ui::Control& control, QWidget* widget, QWidget* parent,
                         ViewContext& context)
    : m_control(control), m_widget(widget), m_context(context) {
    widget->setParent(parent);
    widget->setObjectName(toQString(control.name()));
}

// The widget itself belongs to its parent widget, which the dialog owns.
ControlView::~ControlView() = default;

void ControlView::syncGeometry() {
    const ui::Container* container = m_control.container();
    const ui::Rect origin = container != nullptr ? container->formRect() : ui::Rect{};
    m_widget->setGeometry(toQRect(scale().rect(m_control.formRect(), origin.left, origin.top)));
}

void ControlView::syncAll() {
    // What assistive technology reads: the caption, or the label or frame that names the control.
    m_widget->setAccessibleName(toQString(ui::accessibleName(m_control.form(), m_control)));
    syncGeometry();
    m_widget->setVisible(m_control.visible());
    m_widget->setEnabled(m_control.enabled());
    syncOwn();
}

void ControlView::apply(const ui::ChangeNotice& notice) {
    switch (notice.change) {
        case ui::Change::Geometry:
            syncGeometry();
            break;
        case ui::Change::Visible:
            m_widget->setVisible(m_control.visible());
            break;
        case ui::Change::Enabled:
            m_widget->setEnabled(m_control.enabled());
            break;
        case ui::Change::ZOrder:
            m_widget->raise();
            break;
        default:
            applyOwn(notice);
            break;
    }
}

}  // namespace kelvarin::qt
