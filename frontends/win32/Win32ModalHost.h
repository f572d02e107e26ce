// The modal host of the Windows front end: each display runs the form in a dialog of its own,
// modal to every window of the thread, and returns once the form has unloaded.
#pragma once

#include "ui/ModalHost.h"

namespace kelvarin::win32 {

class Win32ModalHost final : public ui::ModalHost {
  public:
    // Error 400 when the form is shown already; an error raised while the form loads or by a
    // user action's handler closes the form and reaches the caller.
    void runModal(ui::Form& form) override;
};

}  // namespace kelvarin::win32
