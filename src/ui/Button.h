// A push button: a person's click raises Click.
#pragma once

#include <functional>

#include "ui/Control.h"

namespace kelvarin::ui {

class Button final : public Control {
  public:
    static constexpr ControlKind kKind = ControlKind::Button;
    explicit Button(const ControlSite& site) : Control(site, kKind) {}

    void onClick(std::function<void()> handler) { m_click.connect(std::move(handler)); }

  private:
    void userClick() override { m_click.raise(); }

    Event<> m_click;
};

}  // namespace kelvarin::ui
