// Buttons, check boxes and option buttons: a click goes to the driver, the value comes back.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "frontends/qt/ControlViews.h"
#include "frontends/qt/QtText.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/OptionButton.h"
#include "ui/UserActionDriver.h"

namespace kelvarin::qt {
namespace {

// The whole control takes clicks, also beside its caption, as the platform's buttons do.
template <class Button>
class WholeArea final : public Button {
  protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

}  // namespace

ButtonView::ButtonView(const ui::Button& button, QWidget* parent, ViewContext& context)
    : ControlView(button, new QPushButton, parent, context),
      m_button(static_cast<QPushButton*>(widget())) {
    m_button->setAutoDefault(false);
    m_button->setDefault(false);
    connect(m_button, &QPushButton::clicked, this,
            [this] { act([this](ui::UserActionDriver& d) { d.click(name()); }); });
}

bool ButtonView::captionFits() const {
    // Not the size hint, which has a minimum width of its own.
    const int margin = m_button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, m_button);
    const QString shown = withoutAccessMarks(control().caption());
    return m_button->fontMetrics().horizontalAdvance(shown) + 2 * margin <= m_button->width();
}

void ButtonView::syncOwn() {
    m_button->setText(toQString(control().caption()));
}

CheckBoxView::CheckBoxView(const ui::CheckBox& checkBox, QWidget* parent, ViewContext& context)
    : ControlView(checkBox, new WholeArea<QCheckBox>, parent, context),
      m_checkBox(checkBox),
      m_box(static_cast<QCheckBox*>(widget())) {
    // Qt has toggled the box already; the model decides, and the box shows its decision.
    connect(m_box, &QCheckBox::clicked, this, [this] {
        act([this](ui::UserActionDriver& d) { d.click(name()); });
        syncOwn();
    });
}

bool CheckBoxView::captionFits() const {
    return m_box->sizeHint().width() <= m_box->width();
}

void CheckBoxView::syncOwn() {
    m_box->setText(toQString(control().caption()));
    m_box->setChecked(m_checkBox.value() != 0);
}

OptionButtonView::OptionButtonView(const ui::OptionButton& option, QWidget* parent,
                                   ViewContext& context)
    : ControlView(option, new WholeArea<QRadioButton>, parent, context),
      m_option(option),
      m_button(static_cast<QRadioButton*>(widget())) {
    m_button->setAutoExclusive(false);
    connect(m_button, &QRadioButton::clicked, this, [this] {
        act([this](ui::UserActionDriver& d) { d.click(name()); });
        syncOwn();
    });
}

bool OptionButtonView::captionFits() const {
    return m_button->sizeHint().width() <= m_button->width();
}

void OptionButtonView::syncOwn() {
    m_button->setText(toQString(control().caption()));
    m_button->setChecked(m_option.value());
}

}  // namespace kelvarin::qt
