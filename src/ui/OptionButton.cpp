// Exclusive selection among the option buttons of one container.
#include "ui/OptionButton.h"

#include "ui/Container.h"
#include "ui/Form.h"

namespace kelvarin::ui {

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
        const auto& siblings =
            container() != nullptr ? container()->children() : form().topLevelControls();
        for (Control* sibling : siblings) {
            if (sibling == this || sibling->kind() != kKind)
                continue;
            auto* option = static_cast<OptionButton*>(sibling);
            if (option->m_value)
                option->changeTo(false);
        }
    }
    changeTo(value);
    if (value)
        m_click.raise();
}

}  // namespace kelvarin::ui
