// A drop-down combo box with an editable field: a list of entries, the selected entry
// (ListIndex, -1 = none) and the text of the edit field.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ui/Control.h"

namespace kelvarin::ui {

class ComboBox final : public Control {
  public:
    static constexpr ControlKind kKind = ControlKind::ComboBox;
    explicit ComboBox(const ControlSite& site) : Control(site, kKind) {}

    const std::vector<Text>& list() const { return m_state.list; }
    int16_t listCount() const { return static_cast<int16_t>(m_state.list.size()); }
    // Inserts an entry at index (0 to listCount; appended without one); error 380 outside that.
    // The selected entry stays selected.
    void addItem(Text entry, std::optional<int16_t> index = std::nullopt);
    // Removes entry index (error 380 when there is none); removing the selected entry leaves
    // none selected and the edit text as it was.
    void removeItem(int16_t index);
    // Empties the list and the edit field; no entry is selected.
    void clear();

    int16_t listIndex() const { return m_state.listIndex; }
    // -1 to listCount - 1, else error 380. Selecting an entry puts its text into the edit field
    // and raises Click; -1 empties the edit field. The index it already has changes nothing.
    void setListIndex(int16_t index);

    const Text& text() const { return m_state.text; }
    // The edit field's text. Unless it equals the selected entry, no entry stays selected.
    void setText(Text text);

    // Raised when an entry becomes selected, by code or by a person picking it.
    void onClick(std::function<void()> handler) { m_click.connect(std::move(handler)); }

  private:
    friend class UserActionDriver;

    struct State {
        std::vector<Text> list;
        int16_t listIndex = -1;
        Text text;
    };

    void recordDesign() override;
    void restoreDesign() override;
    // A person's own text: no entry is selected afterwards, even when the text names one.
    void userType(Text text);
    void changeIndex(int16_t index);
    void changeText(Text text);

    State m_state;
    State m_design;
    Event<> m_click;
};

}  // namespace kelvarin::ui
