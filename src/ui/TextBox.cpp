// Text and selection of a text box.
#include "ui/TextBox.h"

#include <algorithm>

#include "ui/ControlErrors.h"

namespace kelvarin::ui {

// Keeps the text and its selection together in one State, so that recording or restoring the
// design copies both at once. The setters, selectAll and userType all pass their selection to
// select, which fits it to the current text and notifies only when it really changes.
void TextBox::recordDesign() {
    Control::recordDesign();
    m_design = m_state;
}

void TextBox::restoreDesign() {
    Control::restoreDesign();
    m_state = m_design;
}

void TextBox::setText(Text text) {
    if (text != m_state.text) {
        m_state.text = std::move(text);
        notify(Change::Text);
    }
    // Runs even when the text is the same, so the caret returns to the start either way.
    select(0, 0);
}

void TextBox::select(int32_t start, int32_t length) {
    const auto size = static_cast<int32_t>(m_state.text.size());
    start = std::min(start, size);
    // Uses the start already cut to size, so the rest cannot be negative: in a text of 5 units,
    // start 3 and length 9 become 3 and 2. Callers must rule out negative values themselves.
    length = std::min(length, size - start);
    if (start == m_state.selStart && length == m_state.selLength)
        return;
    m_state.selStart = start;
    m_state.selLength = length;
    notify(Change::Selection);
}

void TextBox::setSelStart(int32_t start) {
    if (start < 0)
        throw invalidPropertyValue();
    // Moving the start also drops the selected length to zero.
    select(start, 0);
}

void TextBox::setSelLength(int32_t length) {
    if (length < 0)
        throw invalidPropertyValue();
    select(m_state.selStart, length);
}

void TextBox::selectAll() {
    select(0, static_cast<int32_t>(m_state.text.size()));
}

Text TextBox::selectedText() const {
    return m_state.text.substr(static_cast<std::size_t>(m_state.selStart),
                               static_cast<std::size_t>(m_state.selLength));
}

void TextBox::userType(Text text) {
    setText(std::move(text));
    // setText has left the caret at the start; this puts it behind the last character.
    select(static_cast<int32_t>(m_state.text.size()), 0);
}

}  // namespace kelvarin::ui
