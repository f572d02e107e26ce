// An option button, exclusive among the option buttons of its container; Click runs when it
// becomes selected, whether code or a person selected it.
#pragma once

#include <functional>

#include "ui/Control.h"

namespace kelvarin::ui {

class OptionButton final : public Control {
  public:
    static constexpr ControlKind kKind = ControlKind::OptionButton;
    explicit OptionButton(const ControlSite& site) : Control(site, kKind) {}

    bool value() const { return m_value; }
    // Selecting clears the other option buttons of the same container (they raise nothing), then
    // raises Click. Clearing raises nothing; neither does setting the value it already has.
    void setValue(bool value);

    void onClick(std::function<void()> handler) { m_click.connect(std::move(handler)); }

  private:
    void recordDesign() override;
    void restoreDesign() override;
    void userClick() override { setValue(true); }
    void changeTo(bool value);

    bool m_value = false;
    bool m_design = false;
    Event<> m_click;
};

}  // namespace kelvarin::ui
