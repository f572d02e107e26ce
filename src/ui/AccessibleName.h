// The name assistive technology gives a control, the same on every renderer: what a person reads
// on it or beside it.
#pragma once

#include "automation/Text.h"

namespace kelvarin::ui {

class Control;
class Form;

// A caption as a person reads it: "&&" is one ampersand, a single "&" marks the access key.
Text withoutAccessMarks(TextView caption);

// A control with a caption of its own is named by it; a text box or combo box by the label just
// before it in the tab order (whose access key reaches it); a spinner as its buddy is; a grid by
// that label or else by its frame's caption. Empty when nothing names the control.
Text accessibleName(const Form& form, const Control& control);

}  // namespace kelvarin::ui
