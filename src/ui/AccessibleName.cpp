// Accessible names from captions, labels, buddies and frames.
#include "ui/AccessibleName.h"

#include <algorithm>

#include "ui/Container.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/TextBox.h"
#include "ui/UpDown.h"

namespace kelvarin::ui {
namespace {

// The caption of the label right before the control in the tab order, if one is there.
const Control* labelBefore(const Form& form, const Control& control) {
    const std::vector<Control*>& controls = form.controls();
    const auto at = std::find(controls.begin(), controls.end(), &control);
    // The first control has nothing before it, and one missing from the form's list has no known
    // place; stepping back from either would give a wrong or invalid entry.
    if (at == controls.begin() || at == controls.end())
        return nullptr;
    const Control* before = *(at - 1);
    return before->kind() == ControlKind::Label ? before : nullptr;
}

}  // namespace

// The character after an "&" is copied unexamined, which is how "&&" yields one: "&Save && Exit"
// becomes "Save & Exit". An "&" at the very end has nothing to mark and is kept.
Text withoutAccessMarks(TextView caption) {
    Text shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown.push_back(caption[i]);
    }
    return shown;
}

Text accessibleName(const Form& form, const Control& control) {
    switch (control.kind()) {
        case ControlKind::UpDown: {
            const TextBox* buddy = static_cast<const UpDown&>(control).buddy();
            // The label is sought before the buddy, not before the spinner, whose own predecessor
            // in the order does not count.
            return buddy != nullptr ? accessibleName(form, *buddy) : Text();
        }
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
        case ControlKind::Grid: {
            if (const Control* label = labelBefore(form, control))
                return withoutAccessMarks(label->caption());
            // A label that is found ends the search even if its caption is empty; only a grid
            // without one goes on to the frames.
            if (control.kind() != ControlKind::Grid)
                return {};
            // Walks outward, so the innermost frame names the grid and containers of other kinds
            // are passed over.
            for (const Control* around = control.container(); around != nullptr;
                 around = around->container()) {
                if (around->kind() == ControlKind::Frame)
                    return withoutAccessMarks(around->caption());
            }
            return {};
        }
        case ControlKind::Panel:
            return {};
        default:
            return withoutAccessMarks(control.caption());
    }
}

}  // namespace kelvarin::ui
