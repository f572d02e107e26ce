// Exclusive selection among the option buttons of one container.
#include "ui/OptionButton.h"

#include <algorithm>
#include <vector>

#include "ui/Container.h"
#include "ui/Form.h"
#include "ui/Keys.h"

namespace kelvarin::ui {

// Keeps the option buttons of one container exclusive and lets the arrow keys move the choice.
// Selection by code, click or key ends in setValue: userKey finds the neighbour in creation order
// and calls its userClick, which calls setValue(true). setValue and the siblings it clears store
// the new state through changeTo, which notifies but raises no Click. The design pair copies
// m_value directly, so restoring it clears no siblings and raises no Click.
void OptionButton::recordDesign() {
    Control::recordDesign();
    m_design = m_value;
}

void OptionButton::restoreDesign() {
    Control::restoreDesign();
    m_value = m_design;
}

void OptionButton::changeTo(bool value) {
    m_value = value;
    notify(Change::Value);
}

void OptionButton::setValue(bool value) {
    if (value == m_value)
        return;
    if (value) {
        // A button without a container competes with the form's top-level controls instead.
        const auto& siblings =
            container() != nullptr ? container()->children() : form().topLevelControls();
        for (Control* sibling : siblings) {
            if (sibling == this || sibling->kind() != kKind)
                continue;
            auto* option = static_cast<OptionButton*>(sibling);
            // Cleared through changeTo, not setValue, and before this button is set, so a Value
            // notification from here never finds two selected.
            if (option->m_value)
                option->changeTo(false);
        }
    }
    changeTo(value);
    // Raised last, so a handler already sees the whole group settled.
    if (value)
        m_click.raise();
}

bool OptionButton::userKey(int16_t keyCode, int16_t shift, char16_t /*typed*/) {
    if ((shift & (keys::kCtrlMask | keys::kAltMask)) != 0)
        return false;
    int step = 0;
    if (keyCode == keys::kDown || keyCode == keys::kRight)
        step = 1;
    else if (keyCode == keys::kUp || keyCode == keys::kLeft)
        step = -1;
    else
        return false;
    // The group: the run of option buttons of this container, in creation order, around this.
    const std::vector<Control*>& all = form().controls();
    const auto self = std::find(all.begin(), all.end(), this);
    const auto inGroup = [this](const Control* c) {
        return c->kind() == kKind && c->container() == container();
    };
    // Widens from this button in both directions until another kind or container interrupts the
    // run; with option, option, label, option, the last one is a group of its own.
    auto first = self;
    while (first != all.begin() && inGroup(*std::prev(first)))
        --first;
    auto last = self;
    while (std::next(last) != all.end() && inGroup(*std::next(last)))
        ++last;
    const std::vector<Control*> group(first, std::next(last));
    const auto count = static_cast<int>(group.size());
    const auto at = static_cast<int>(self - first);
    for (int i = 1; i < count; ++i) {
        // The remainder of a negative number is negative in C++, hence the added count: with three
        // buttons, at 0 and step -1, (-1 % 3 + 3) % 3 gives 2, the last one. Since i stays below
        // count, this button itself is not tried.
        auto* next = static_cast<OptionButton*>(
            group[static_cast<std::size_t>(((at + step * i) % count + count) % count)]);
        if (!next->visibleInForm() || !next->enabledInForm())
            continue;
        next->setFocus();
        next->userClick();
        return true;
    }
    return false;
}

}  // namespace kelvarin::ui
