// The modal host of the Qt front end: a form runs in its own dialog until it unloads.
#pragma once

#include "ui/ModalHost.h"

namespace kelvarin::qt {

class QtModalHost final : public ui::ModalHost {
  public:
    // Shows the form (which loads it) in a new dialog owned by the window on top, and returns
    // once the form has unloaded. A failure of Load, or one that a user action let through,
    // closes the form by its close box and then reaches the caller. Error 400 when the form is
    // shown already; error 5 off the GUI thread.
    void runModal(ui::Form& form) override;
};

}  // namespace kelvarin::qt
