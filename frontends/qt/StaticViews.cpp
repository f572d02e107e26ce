// Frames, panels and labels: they show captions and hold other controls, and take no input.
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include "frontends/qt/ControlViews.h"
#include "frontends/qt/QtText.h"
#include "ui/Container.h"
#include "ui/Label.h"

namespace kelvarin::qt {
namespace {

// A frame as the layouts were designed for: its line runs through the middle of the caption,
// which leaves the room above its first row of controls that their positions count on (a
// style that puts the caption above the line takes that room away).
class CaptionFrame final : public QGroupBox {
  public:
    static constexpr int kCaptionIndent = 6;
    static constexpr int kCaptionPadding = 2;

    // The width the caption needs, indent included.
    int captionWidth() const {
        return kCaptionIndent + 2 * kCaptionPadding +
               fontMetrics().horizontalAdvance(QString(title()).remove(u'&'));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        // Drawn here rather than by the style, as styles place their group-box line themselves.
        QPainter painter(this);
        const QFontMetrics metrics = fontMetrics();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().color(QPalette::Window).darker(140));
        painter.drawRoundedRect(
            QRectF(rect()).adjusted(0.5, metrics.height() / 2 + 0.5, -0.5, -0.5), 2, 2);
        if (title().isEmpty())
            return;
        const QRect caption(kCaptionIndent, 0, captionWidth() - kCaptionIndent, metrics.height());
        painter.fillRect(caption, palette().window());
        style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                              isEnabled(), title(), QPalette::WindowText);
    }
};

}  // namespace

FrameView::FrameView(const ui::Frame& frame, QWidget* parent, ViewContext& context)
    : ControlView(frame, new CaptionFrame, parent, context),
      m_box(static_cast<QGroupBox*>(widget())) {}

bool FrameView::captionFits() const {
    return static_cast<const CaptionFrame*>(m_box)->captionWidth() <= m_box->width();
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
