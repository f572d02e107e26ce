// Value changes of a check box and the Click they raise.
#include "ui/CheckBox.h"

#include "ui/ControlErrors.h"

namespace kelvarin::ui {

void CheckBox::recordDesign() {
    Control::recordDesign();
    m_design = m_value;
}

void CheckBox::restoreDesign() {
    Control::restoreDesign();
    m_value = m_design;
}

void CheckBox::setValue(int16_t value) {
    if (value != 0 && value != 1)
        throw invalidPropertyValue();
    if (value == m_value)
        return;
    m_value = value;
    notify(Change::Value);
    m_click.raise();
}

}  // namespace kelvarin::ui
