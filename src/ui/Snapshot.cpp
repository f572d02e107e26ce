// Reads every control's state into plain data.
#include "ui/Snapshot.h"

#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/OptionButton.h"
#include "ui/TextBox.h"
#include "ui/UpDown.h"

namespace kelvarin::ui {
namespace {

// Copies a form into plain values that can be compared or dumped without the live controls.
// snapshot takes the form's own fields, then calls controlSnapshot for each control in creation
// order; that fills the common fields and those of the control's kind, and hands a grid on to
// gridSnapshot. Nothing is changed on the way, as every step works on const references.
GridSnapshot gridSnapshot(const Grid& grid) {
    // Positional initialisation: the values must follow the field order of GridSnapshot, where
    // neighbouring int16_t fields could be swapped unnoticed.
    GridSnapshot s{grid.rows(),    grid.cols(), grid.row(), grid.col(), grid.topRow(),
                   grid.leftCol(), {},          {},         {}};
    s.cells.reserve(static_cast<std::size_t>(grid.rows()));
    // Rows outside and columns inside fix the order of the two sparse lists: bold cells (1, 0) and
    // (0, 2) are listed as (0, 2), (1, 0). Equality of snapshots depends on that order.
    for (int16_t r = 0; r < grid.rows(); ++r) {
        auto& line = s.cells.emplace_back();
        line.reserve(static_cast<std::size_t>(grid.cols()));
        for (int16_t c = 0; c < grid.cols(); ++c) {
            line.push_back(grid.text(r, c));
            if (grid.cellBold(r, c))
                s.boldCells.push_back({r, c});
            // Only deviations are listed, so a cell absent from alignedCells has General
            // alignment.
            if (grid.cellAlignment(r, c) != CellAlignment::General) {
                s.alignedCells.push_back({{r, c}, grid.cellAlignment(r, c)});
            }
        }
    }
    return s;
}

ControlSnapshot controlSnapshot(const Control& control) {
    ControlSnapshot s;
    s.name = control.name();
    s.kind = control.kind();
    // Read from visible() and enabled(), not from visibleInForm() and enabledInForm(), which the
    // key handling asks.
    s.visible = control.visible();
    s.enabled = control.enabled();
    s.rect = control.rect();
    // The kind decides both which optional fields are filled and which static_cast is valid, so
    // each case must cast to the class that carries its kind. Fields left out stay nullopt, which
    // differs from an empty text or a zero.
    switch (control.kind()) {
        case ControlKind::Frame:
        case ControlKind::Label:
        case ControlKind::Button:
            s.caption = control.caption();
            break;
        case ControlKind::CheckBox:
            s.caption = control.caption();
            s.value = static_cast<const CheckBox&>(control).value();
            break;
        case ControlKind::OptionButton:
            s.caption = control.caption();
            s.value = static_cast<const OptionButton&>(control).value() ? 1 : 0;
            break;
        case ControlKind::TextBox:
            s.text = static_cast<const TextBox&>(control).text();
            break;
        case ControlKind::ComboBox: {
            const auto& combo = static_cast<const ComboBox&>(control);
            s.text = combo.text();
            s.listIndex = combo.listIndex();
            s.list = combo.list();
            break;
        }
        case ControlKind::UpDown: {
            const auto& upDown = static_cast<const UpDown&>(control);
            s.value = upDown.value();
            s.min = upDown.min();
            s.max = upDown.max();
            break;
        }
        case ControlKind::Grid:
            s.grid = gridSnapshot(static_cast<const Grid&>(control));
            break;
        // A panel has nothing beyond the common fields; its case is spelled out because the switch
        // has no default.
        case ControlKind::Panel:
            break;
    }
    return s;
}

}  // namespace

FormSnapshot snapshot(const Form& form) {
    // Positional again, in the order of FormSnapshot; the last braces are the controls, filled
    // below.
    FormSnapshot s{form.name(),
                   form.caption(),
                   form.isLoaded(),
                   form.isShown(),
                   form.focused() != nullptr ? form.focused()->name() : Text{},
                   {}};
    s.controls.reserve(form.controls().size());
    for (const Control* control : form.controls())
        s.controls.push_back(controlSnapshot(*control));
    return s;
}

}  // namespace kelvarin::ui
