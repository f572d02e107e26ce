// Range, stepping and the buddy text box of an up-down spinner.
#include "ui/UpDown.h"

#include <algorithm>
#include <optional>

#include "ui/ControlErrors.h"
#include "ui/TextBox.h"

namespace kelvarin::ui {
namespace {

// A plain decimal integer, optionally signed; anything else (blanks, fractions) is not one.
std::optional<int64_t> wholeNumber(const Text& text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && (text[0] == u'-' || text[0] == u'+');
    if (negative)
        i = 1;
    // Refuses an empty text and a lone sign. At most ten digits, leading zeros included, keep n
    // far inside int64_t, though it may still exceed int32_t; userSpin clamps it.
    if (i == text.size() || text.size() - i > 10)
        return std::nullopt;
    int64_t n = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
        n = n * 10 + (text[i] - u'0');
    }
    return text[0] == u'-' ? -n : n;
}

}  // namespace

void UpDown::recordDesign() {
    Control::recordDesign();
    m_design = m_state;
}

void UpDown::restoreDesign() {
    Control::restoreDesign();
    // The state includes the range, the increment and the buddy pointer, so these return to their
    // design values along with the value.
    m_state = m_design;
}

// Does no range check; callers pass a value already checked or clamped.
void UpDown::changeValue(int32_t value) {
    if (value == m_state.value)
        return;
    m_state.value = value;
    notify(Change::Value);
}

void UpDown::showInBuddy() {
    if (m_state.buddy != nullptr)
        m_state.buddy->setText(decimalText(m_state.value));
}

void UpDown::setMax(int32_t max) {
    if (max < m_state.min)
        throw invalidPropertyValue();
    if (max == m_state.max)
        return;
    m_state.max = max;
    notify(Change::Range);
    // With value 8, a new max of 5 makes the value 5; a value of 3 stays and notifies nothing. The
    // max is stored first, so the Value notification finds the new range in place.
    changeValue(std::min(m_state.value, max));
}

void UpDown::setValue(int32_t value) {
    if (value < m_state.min || value > m_state.max)
        throw invalidPropertyValue();
    changeValue(value);
    // Done even when the value is unchanged, which replaces whatever was typed into the buddy.
    showInBuddy();
}

void UpDown::userSpin(SpinDirection direction) {
    // Held in 64 bits so that a ten-digit buddy text fits and adding the step cannot overflow.
    int64_t from = m_state.value;
    if (m_state.buddy != nullptr) {
        if (auto typed = wholeNumber(m_state.buddy->text()))
            from = *typed;
    }
    // A typed number outside the range counts as the nearest limit: with 0 to 10 and "50" in the
    // buddy, Down starts at 10 and gives 9.
    from = std::clamp<int64_t>(from, m_state.min, m_state.max);
    const int64_t step = direction == SpinDirection::Up ? m_state.increment : -m_state.increment;
    const auto next =
        static_cast<int32_t>(std::clamp<int64_t>(from + step, m_state.min, m_state.max));
    if (next == from)
        return;
    // The value may already equal next: with value 4 and "3" typed, Up gives 4, so nothing is
    // notified, but the buddy still changes to "4".
    changeValue(next);
    showInBuddy();
}

}  // namespace kelvarin::ui
