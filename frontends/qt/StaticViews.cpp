// Frames, panels and labels: they show captions and hold other controls, and take no input.
#include <QGroupBox>
#include <QLabel>

#include "frontends/qt/ControlViews.h"
#include "frontends/qt/QtText.h"
#include "ui/Container.h"
#include "ui/Label.h"

namespace kelvarin::qt {

FrameView::FrameView(const ui::Frame& frame, QWidget* parent, ViewContext& context)
    : ControlView(frame, new QGroupBox, parent, context),
      m_box(static_cast<QGroupBox*>(widget())) {}

bool FrameView::captionFits() const {
    return m_box->minimumSizeHint().width() <= m_box->width();
}

void FrameView::syncOwn() {
    m_box->setTitle(toQString(control().caption()));
}

PanelView::PanelView(const ui::Control& panel, QWidget* parent, ViewContext& context)
    : ControlView(panel, new QWidget, parent, context) {}

LabelView::LabelView(const ui::Label& label, QWidget* parent, ViewContext& context)
    : ControlView(label, new QLabel, parent, context), m_label(static_cast<QLabel*>(widget())) {
    // Centred on the line, so the caption sits on the text of the box beside it.
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void LabelView::setBuddy(QWidget* buddy) {
    m_label->setBuddy(buddy);
    syncOwn();
}

bool LabelView::captionFits() const {
    return m_label->sizeHint().width() <= m_label->width();
}

void LabelView::syncOwn() {
    const Text& caption = control().caption();
    m_label->setText(m_label->buddy() != nullptr ? toQString(caption)
                                                 : withoutAccessMarks(caption));
}

}  // namespace kelvarin::qt
