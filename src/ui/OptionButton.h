// An option button, exclusive among the option buttons of its container; Click runs when it
// becomes selected, whether code or a person selected it. The arrow keys choose among the
// option buttons that follow each other in its container, as the platform's option buttons do.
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
    // Down and Right move the focus to the next usable option button of the group (the option
    // buttons created one after another in the same container), Up and Left to the previous
    // one, wrapping around; the option that the focus reaches is chosen as a click chooses it.
    // Without another usable option in the group the key is left alone.
    bool userKey(int16_t keyCode, int16_t shift, char16_t typed) override;
    void changeTo(bool value);

    bool m_value = false;
    bool m_design = false;
    Event<> m_click;
};

}  // namespace kelvarin::ui
