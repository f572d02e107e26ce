// A check box holding 0 (clear) or 1 (checked); Click runs whenever the value changes, whether
// code or a person changed it.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/Control.h"

namespace kelvarin::ui {

class CheckBox final : public Control {
  public:
    static constexpr ControlKind kKind = ControlKind::CheckBox;
    explicit CheckBox(const ControlSite& site) : Control(site, kKind) {}

    int16_t value() const { return m_value; }
    // 0 or 1; anything else raises error 380. Setting the value it already has raises nothing.
    void setValue(int16_t value);

    void onClick(std::function<void()> handler) { m_click.connect(std::move(handler)); }

  private:
    void recordDesign() override;
    void restoreDesign() override;
    // A person's click toggles the value.
    void userClick() override { setValue(m_value == 0 ? 1 : 0); }

    int16_t m_value = 0;
    int16_t m_design = 0;
    Event<> m_click;
};

}  // namespace kelvarin::ui
