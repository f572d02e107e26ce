// Each action checks what a person could see and reach, then changes the control as the
// platform does and raises the events it raises.
#include "ui/UserActionDriver.h"

#include <algorithm>

#include "ui/ActionError.h"
#include "ui/ComboBox.h"
#include "ui/Container.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Keys.h"
#include "ui/TextBox.h"

namespace kelvarin::ui {
namespace {

// Plays a person's actions on a form, refusing with a readable ActionError what a person could not
// do. Actions on a named control go through usable, which checks form, name, visibility and
// enabled state in that order; usableAs adds a check of the kind. Only after its checks does an
// action move the focus or call the control. key and close name no control, so they start from
// requireShown, and key works on whatever has the focus.
Text quoted(TextView name) {
    return u"\"" + Text(name) + u"\"";
}

Text describe(const Control& control) {
    return kindName(control.kind()) + u" " + quoted(control.name());
}

// The control itself or the first container that a person sees as hidden (or disabled).
const Control* firstHidden(const Control& control) {
    // Walks outward from the control, so the innermost hidden one is reported: a visible button in
    // a hidden frame yields the frame. firstDisabled walks the same way.
    for (const Control* c = &control; c != nullptr; c = c->container()) {
        if (!c->visible())
            return c;
    }
    return nullptr;
}

const Control* firstDisabled(const Control& control) {
    for (const Control* c = &control; c != nullptr; c = c->container()) {
        if (!c->enabled())
            return c;
    }
    return nullptr;
}

// Names the container when the control itself is not the cause, since the control's own state
// would not explain the refusal.
Text blockedBy(const Control& control, const Control& blocker, const char16_t* state) {
    if (&blocker == &control)
        return describe(control) + u" is " + state;
    return describe(control) + u" is inside " + describe(blocker) + u", which is " + state;
}

}  // namespace

void UserActionDriver::requireShown() const {
    if (!m_form.isShown())
        throw ActionError(u"form " + quoted(m_form.name()) + u" is not open");
}

Control& UserActionDriver::usable(TextView name) const {
    requireShown();
    Control* control = m_form.find(name);
    if (control == nullptr) {
        throw ActionError(u"no control named " + quoted(name) + u" on form " +
                          quoted(m_form.name()));
    }
    // Tested before the disabled state, so a control that is both is reported as hidden.
    if (const Control* hidden = firstHidden(*control)) {
        throw ActionError(blockedBy(*control, *hidden, u"hidden"));
    }
    if (const Control* disabled = firstDisabled(*control)) {
        throw ActionError(blockedBy(*control, *disabled, u"disabled"));
    }
    return *control;
}

template <class T>
T& UserActionDriver::usableAs(TextView name, const char16_t* expected) const {
    Control& control = usable(name);
    // The static_cast below is valid only because of this comparison with the class's own kind.
    // The expected phrase brings its article, as in "a grid", to complete the message.
    if (control.kind() != T::kKind) {
        throw ActionError(describe(control) + u" is not " + expected);
    }
    return static_cast<T&>(control);
}

Grid& UserActionDriver::usableGrid(TextView name) const {
    return usableAs<Grid>(name, u"a grid");
}

void UserActionDriver::click(TextView name) {
    Control& control = usable(name);
    // Sorts out the kinds before the focus moves, so a refused click leaves the form as it was.
    switch (control.kind()) {
        case ControlKind::Button:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::TextBox:
        case ControlKind::ComboBox:
            break;
        case ControlKind::Grid:
            throw ActionError(describe(control) + u" is clicked by cell: use clickCell");
        case ControlKind::UpDown:
            throw ActionError(describe(control) + u" is clicked by arrow: use spin");
        default:
            throw ActionError(describe(control) + u" does nothing when clicked");
    }
    // Focus comes before the reaction, so a Click handler already finds the clicked control
    // focused.
    m_form.focusOn(&control);
    control.userClick();
}

void UserActionDriver::clickCell(TextView name, int16_t row, int16_t col) {
    Grid& grid = usableGrid(name);
    // Kept apart from visibility for two reasons: rowIsVisible and colIsVisible are asked only
    // about existing cells, and the message can tell a missing cell from one scrolled out of view.
    const bool inside = row >= 0 && row < grid.rows() && col >= 0 && col < grid.cols();
    if (!inside || !grid.rowIsVisible(row) || !grid.colIsVisible(col)) {
        throw ActionError(u"cell (" + decimalText(row) + u", " + decimalText(col) + u") of " +
                          describe(grid) + (inside ? u" is out of view" : u" does not exist"));
    }
    m_form.focusOn(&grid);
    grid.userClickCell(row, col);
}

void UserActionDriver::type(TextView name, TextView text) {
    Control& control = usable(name);
    if (control.kind() == ControlKind::TextBox) {
        m_form.focusOn(&control);
        // userType replaces the whole text, so typing "b" into a box holding "a" leaves "b", not
        // "ab".
        static_cast<TextBox&>(control).userType(Text(text));
    } else if (control.kind() == ControlKind::ComboBox) {
        m_form.focusOn(&control);
        static_cast<ComboBox&>(control).userType(Text(text));
    } else {
        throw ActionError(describe(control) + u" takes no typing");
    }
}

void UserActionDriver::pick(TextView name, int16_t index) {
    auto& combo = usableAs<ComboBox>(name, u"a combo box");
    // Entries count from 0, so a list of 3 accepts 0 to 2 and an empty list refuses every index.
    if (index < 0 || index >= combo.listCount()) {
        throw ActionError(describe(combo) + u" has no entry " + decimalText(index) + u" (it has " +
                          decimalText(combo.listCount()) + u")");
    }
    m_form.focusOn(&combo);
    combo.setListIndex(index);
}

void UserActionDriver::pickText(TextView name, TextView entry) {
    auto& combo = usableAs<ComboBox>(name, u"a combo box");
    const auto& list = combo.list();
    // Compares whole entries exactly; of equal entries the first is taken.
    const auto it = std::find(list.begin(), list.end(), entry);
    if (it == list.end())
        throw ActionError(describe(combo) + u" has no entry " + quoted(entry));
    // Hands over the position, so focus and selection follow the same steps as a pick by index.
    pick(name, static_cast<int16_t>(it - list.begin()));
}

void UserActionDriver::spin(TextView name, SpinDirection direction) {
    // Unlike the other actions on a named control that change its value, this one leaves the focus
    // alone.
    usableAs<UpDown>(name, u"an up-down spinner").userSpin(direction);
}

void UserActionDriver::scrollVertically(TextView name, int16_t topRow) {
    Grid& grid = usableGrid(name);
    if (!grid.verticalBarShown())
        throw ActionError(describe(grid) + u" shows no vertical scroll bar");
    // The limits are tested here so that an unreachable position is refused with an error before
    // setTopRow is called; scrollHorizontally does the same for columns.
    if (topRow < Grid::kFixedRows || topRow > grid.maxTopRow()) {
        throw ActionError(describe(grid) + u" scrolls to rows 1 to " +
                          decimalText(grid.maxTopRow()) + u", not " + decimalText(topRow));
    }
    grid.setTopRow(topRow);
}

void UserActionDriver::scrollHorizontally(TextView name, int16_t leftCol) {
    Grid& grid = usableGrid(name);
    if (!grid.horizontalBarShown()) {
        throw ActionError(describe(grid) + u" shows no horizontal scroll bar");
    }
    if (leftCol < Grid::kFixedCols || leftCol > grid.maxLeftCol()) {
        throw ActionError(describe(grid) + u" scrolls to columns 1 to " +
                          decimalText(grid.maxLeftCol()) + u", not " + decimalText(leftCol));
    }
    grid.setLeftCol(leftCol);
}

bool UserActionDriver::key(int16_t keyCode, int16_t shift, char16_t typed) {
    requireShown();
    // Fixed before any handler runs: if the form's KeyDown moves the focus, the key still goes to
    // the control that had it when the key was pressed.
    Control* target = m_form.focused();
    if (m_form.keyPreview()) {
        m_form.raiseKeyDown(keyCode, shift);
        // A handler can swallow the key by setting keyCode to 0, or unload the form; either way
        // the control gets neither KeyDown nor a response.
        if (keyCode == 0 || !m_form.isLoaded())
            return false;
    }
    // Tested only after the preview, so the form's KeyDown runs even when nothing has the focus.
    if (target == nullptr)
        return false;
    target->m_keyDown.raise(keyCode, shift);
    // Asked again because the handlers may have unloaded the form, or hidden or disabled the
    // control or a container of it.
    if (!m_form.isLoaded() || !target->visibleInForm() || !target->enabledInForm())
        return false;
    if (!target->userKey(keyCode, shift, typed))
        return false;
    // A grid opened its cell: the character goes on to the editor that took the focus.
    Control* editor = m_form.focused();
    // A changed focus after the grid acted is the sign that an editor opened. typesText keeps out
    // keys that type nothing: Enter with character 13 opens the cell but leaves the editor's text
    // alone, while "7" replaces it with "7".
    if (target->kind() == ControlKind::Grid && editor != target && keys::typesText(typed, shift) &&
        m_form.isLoaded()) {
        if (editor != nullptr && editor->kind() == ControlKind::TextBox) {
            static_cast<TextBox*>(editor)->userType(Text(1, typed));
        } else if (editor != nullptr && editor->kind() == ControlKind::ComboBox) {
            static_cast<ComboBox*>(editor)->userType(Text(1, typed));
        }
    }
    return true;
}

void UserActionDriver::focus(TextView name) {
    Control& control = usable(name);
    // Checked after usable, so a hidden or disabled control is reported as such first.
    if (!control.canTakeFocus())
        throw ActionError(describe(control) + u" takes no focus");
    m_form.focusOn(&control);
}

void UserActionDriver::close() {
    requireShown();
    // The same unload mode that runModalDisplay uses for a form still loaded when its screen ends.
    m_form.unload(UnloadMode::CloseBox);
}

}  // namespace kelvarin::ui
