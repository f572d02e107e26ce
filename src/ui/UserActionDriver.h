// Does to a shown form what a person does, and nothing else: clicks, typing, picking a list
// entry, spinning, scrolling, keys and the close box. Tests, scripts and the Qt front end drive
// the dialog through it.
#pragma once

#include <cstdint>

#include "automation/Text.h"
#include "ui/UpDown.h"

namespace kelvarin::ui {

class Control;
class Form;
class Grid;

// Every action raises ActionError, changing nothing, when the form is not shown, no control has
// the name, the control is of a kind the action does not apply to, or the control or one of its
// containers is hidden or disabled. Errors raised by event handlers pass through unchanged.
class UserActionDriver {
  public:
    explicit UserActionDriver(Form& form) : m_form(form) {}

    Form& form() const { return m_form; }

    // A click on a button, check box (toggles it), option button (selects it), text box or combo
    // box: the control takes the focus, then reacts (Click, where the kind raises one; a combo
    // box only takes the focus).
    void click(TextView name);
    // A click on a cell that is in view: the grid takes the focus, makes the cell current (a
    // fixed cell makes a visible data cell current, see Grid), then raises Click.
    void clickCell(TextView grid, int16_t row, int16_t col);
    // Focus to a text box or combo box without a click, select all, type: the text replaces the
    // old one. In a combo box no entry is selected afterwards, even if the text names one.
    void type(TextView name, TextView text);
    // Opens a combo box and picks entry index: focus, selection, edit text, Click.
    void pick(TextView combo, int16_t index);
    // The same, by the entry's exact text.
    void pickText(TextView combo, TextView entry);
    // One click on an arrow of an up-down spinner; the focus stays where it is.
    void spin(TextView upDown, SpinDirection direction);
    // Drags a grid's scroll bar to a position it can reach (1 to maxTopRow / maxLeftCol); the
    // bar must be shown. Scroll runs when the position changes.
    void scrollVertically(TextView grid, int16_t topRow);
    void scrollHorizontally(TextView grid, int16_t leftCol);
    // A key press with the focus where it is: with key preview the form's KeyDown first, then
    // the KeyDown of the control that had the focus when the key was pressed, unless the form's
    // handler set the code to 0 or unloaded the form; then that control's own response, if it
    // is still shown and enabled: a button is pressed by Enter or Space, a grid moves its
    // current cell or opens it (see Grid), an arrow chooses among option buttons (see
    // OptionButton). typed is the character the key types, 0 for none;
    // when it opens a grid cell and the focus has moved into a text box or combo box, the
    // character replaces that box's text. Returns whether the control acted on the key.
    bool key(int16_t keyCode, int16_t shift = 0, char16_t typed = 0);
    // The focus moves to a control without a click, as Tab, Shift+Tab or an access key move it;
    // no event runs. Refused for kinds that take no focus.
    void focus(TextView name);
    // The window's close box: Unload runs with UnloadMode::CloseBox and the form closes.
    void close();
    // Raises ActionError unless the form is shown: every action starts with this.
    void requireShown() const;

  private:
    Control& usable(TextView name) const;
    template <class T>
    T& usableAs(TextView name, const char16_t* expected) const;
    Grid& usableGrid(TextView name) const;

    Form& m_form;
};

}  // namespace kelvarin::ui
