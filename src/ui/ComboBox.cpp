// List, selection and edit field of a drop-down combo box.
#include "ui/ComboBox.h"

#include <limits>

#include "ui/ControlErrors.h"

namespace kelvarin::ui {

void ComboBox::recordDesign() {
    Control::recordDesign();
    m_design = m_state;
}

// Restores list, index and text together without a notice for each and without raising Click.
void ComboBox::restoreDesign() {
    Control::restoreDesign();
    m_state = m_design;
}

void ComboBox::changeIndex(int16_t index) {
    if (index == m_state.listIndex)
        return;
    m_state.listIndex = index;
    notify(Change::ListIndex);
}

void ComboBox::changeText(Text text) {
    if (text == m_state.text)
        return;
    m_state.text = std::move(text);
    notify(Change::Text);
}

void ComboBox::addItem(Text entry, std::optional<int16_t> index) {
    const int16_t at = index.value_or(listCount());
    // An index equal to the count appends. The full-list test keeps the count within int16_t, the
    // type of every index here.
    if (at < 0 || at > listCount() || listCount() == std::numeric_limits<int16_t>::max()) {
        throw invalidPropertyValue();
    }
    m_state.list.insert(m_state.list.begin() + at, std::move(entry));
    notify(Change::List);
    // Keeps the same entry selected: with index 2 selected, inserting at 1 moves the selection to
    // 3, while inserting at 3 leaves it.
    if (m_state.listIndex >= at)
        changeIndex(static_cast<int16_t>(m_state.listIndex + 1));
}

void ComboBox::removeItem(int16_t index) {
    if (index < 0 || index >= listCount())
        throw invalidPropertyValue();
    m_state.list.erase(m_state.list.begin() + index);
    notify(Change::List);
    // Removing the selected entry drops the selection but leaves the edit text as it was.
    if (m_state.listIndex == index) {
        changeIndex(-1);
    } else if (m_state.listIndex > index) {
        changeIndex(static_cast<int16_t>(m_state.listIndex - 1));
    }
}

void ComboBox::clear() {
    if (!m_state.list.empty()) {
        m_state.list.clear();
        notify(Change::List);
    }
    changeIndex(-1);
    changeText({});
}

void ComboBox::setListIndex(int16_t index) {
    if (index < -1 || index >= listCount())
        throw invalidPropertyValue();
    // Returns before the text is touched, so setting -1 again keeps text that was typed without a
    // selection.
    if (index == m_state.listIndex)
        return;
    changeIndex(index);
    changeText(index >= 0 ? m_state.list[static_cast<std::size_t>(index)] : Text{});
    // Click comes last, so its handler finds both index and text updated; clearing the selection
    // raises none.
    if (index >= 0)
        m_click.raise();
}

void ComboBox::setText(Text text) {
    // Compared before text is moved from. Text equal to the selected entry keeps the selection;
    // text equal to some other entry does not select that one.
    const bool namesSelection =
        m_state.listIndex >= 0 && m_state.list[static_cast<std::size_t>(m_state.listIndex)] == text;
    changeText(std::move(text));
    if (!namesSelection)
        changeIndex(-1);
}

// Unlike setText(), typing drops the selection even when the text equals the selected entry.
void ComboBox::userType(Text text) {
    changeText(std::move(text));
    changeIndex(-1);
}

}  // namespace kelvarin::ui
