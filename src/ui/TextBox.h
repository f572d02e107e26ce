// A single-line text box with a selection; a person's click raises Click.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/Control.h"

namespace kelvarin::ui {

class TextBox final : public Control {
  public:
    static constexpr ControlKind kKind = ControlKind::TextBox;
    explicit TextBox(const ControlSite& site) : Control(site, kKind) {}

    const Text& text() const { return m_state.text; }
    // Replaces the text and puts the caret at its start with nothing selected.
    void setText(Text text);

    // Selection in UTF-16 code units. A start beyond the text is placed at its end; a length
    // beyond the text is shortened to it; a negative start or length raises error 380.
    int32_t selStart() const { return m_state.selStart; }
    int32_t selLength() const { return m_state.selLength; }
    void setSelStart(int32_t start);
    void setSelLength(int32_t length);
    void selectAll();
    Text selectedText() const;

    void onClick(std::function<void()> handler) { m_click.connect(std::move(handler)); }

  private:
    friend class UserActionDriver;

    struct State {
        Text text;
        int32_t selStart = 0;
        int32_t selLength = 0;
    };

    void recordDesign() override;
    void restoreDesign() override;
    void userClick() override { m_click.raise(); }
    // A person selects everything and types: the text is replaced, the caret ends behind it.
    void userType(Text text);
    void select(int32_t start, int32_t length);

    State m_state;
    State m_design;
    Event<> m_click;
};

}  // namespace kelvarin::ui
