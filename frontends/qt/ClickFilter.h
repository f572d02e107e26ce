// Turns a left-button release inside a widget into a callback: the Click of text and combo
// boxes, which Qt has no signal for.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace kelvarin::qt {

class ClickFilter final : public QObject {
  public:
    // Watches target; the filter is a child of owner and ends with it.
    ClickFilter(QWidget* target, QObject* owner, std::function<void()> clicked);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> m_clicked;
};

}  // namespace kelvarin::qt
