// A push button: a person's click, or Enter or Space while it has the focus, raises Click.
#pragma once

#include <functional>

#include "ui/Control.h"
#include "ui/Keys.h"

namespace kelvarin::ui {

class Button final : public Control {
  public:
    static constexpr ControlKind kKind = ControlKind::Button;
    explicit Button(const ControlSite& site) : Control(site, kKind) {}

    void onClick(std::function<void()> handler) { m_click.connect(std::move(handler)); }

  private:
    void userClick() override { m_click.raise(); }
    bool userKey(int16_t keyCode, int16_t shift, char16_t) override {
        if ((keyCode != keys::kReturn && keyCode != keys::kSpace) ||
            (shift & (keys::kCtrlMask | keys::kAltMask)) != 0) {
            return false;
        }
        m_click.raise();
        return true;
    }

    Event<> m_click;
};

}  // namespace kelvarin::ui
