// Numbers and descriptions of the control errors, in one place.
#include "ui/ControlErrors.h"

namespace kelvarin::ui {

// Pairs each control error number with its fixed description; the functions only build and return
// the error, and the caller throws it, so a value check elsewhere needs no number or wording of
// its own.
AutomationError invalidPropertyValue() {
    return AutomationError(kErrInvalidPropertyValue, u"Invalid property value");
}

AutomationError formAlreadyShown() {
    return AutomationError(kErrFormAlreadyShown, u"Form already displayed; can't show modally");
}

AutomationError invalidRowValue() {
    return AutomationError(kErrInvalidRowValue, u"Invalid Row value");
}

AutomationError invalidColValue() {
    return AutomationError(kErrInvalidColValue, u"Invalid Col value");
}

AutomationError cannotRemoveLastRow() {
    return AutomationError(kErrCannotRemoveLastRow, u"Cannot remove last non-fixed row");
}

}  // namespace kelvarin::ui
