// Frames, panels and labels: they show captions and hold other controls, and take no input.
#include <QGroupBox>
#include <QLabel>

#include "frontends/qt/ControlViews.h"
#include "frontends/qt/QtText.h"
#include "ui/Container.h"
#include "ui/Label.h"

namespace kelvarin::qt {
namespace {

// The caption as shown without access keys: "&&" is one ampersand, a single "&" goes.
QString withoutAccessMarks(TextView caption) {
    QString shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown.append(QChar(caption[i]));
    }
    return shown;
}

}  // namespace

FrameView::FrameView(const ui::Frame& frame, QWidget* parent, ViewContext& context)
    : ControlView(frame, new QGroupBox, parent, context),
      m_box(static_cast<QGroupBox*>(widget())) {}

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

void LabelView::syncOwn() {
    const Text& caption = control().caption();
    m_label->setText(m_label->buddy() != nullptr ? toQString(caption)
                                                 : withoutAccessMarks(caption));
}

}  // namespace kelvarin::qt
