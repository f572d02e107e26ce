// An up-down spinner with an optional buddy text box that shows its value.
#pragma once

#include <cstdint>

#include "ui/Control.h"

namespace kelvarin::ui {

class TextBox;

enum class SpinDirection { Up, Down };

class UpDown final : public Control {
  public:
    static constexpr ControlKind kKind = ControlKind::UpDown;
    explicit UpDown(const ControlSite& site) : Control(site, kKind) {}

    // The range; a max below min raises error 380. A value above a new max is pulled down to it
    // (the buddy's text is left alone).
    int32_t min() const { return m_state.min; }
    int32_t max() const { return m_state.max; }
    void setMax(int32_t max);
    int32_t increment() const { return m_state.increment; }

    int32_t value() const { return m_state.value; }
    // Within min to max, else error 380; the buddy shows the new value.
    void setValue(int32_t value);

    TextBox* buddy() const { return m_state.buddy; }
    void setBuddy(TextBox* buddy) { m_state.buddy = buddy; }

  private:
    friend class UserActionDriver;

    struct State {
        int32_t min = 0;
        int32_t max = 10;
        int32_t increment = 1;
        int32_t value = 0;
        TextBox* buddy = nullptr;
    };

    void recordDesign() override;
    void restoreDesign() override;
    // A person's step. It starts from the buddy's text when that is a whole number (the user may
    // have typed one), else from the value; at a limit nothing changes.
    void userSpin(SpinDirection direction);
    void changeValue(int32_t value);
    void showInBuddy();

    State m_state;
    State m_design;
};

}  // namespace kelvarin::ui
