// The modal protocol every host follows: show, run, close by the close box, report.
#include "ui/ModalDisplay.h"

#include "ui/ControlErrors.h"
#include "ui/Form.h"

namespace kelvarin::ui {

void runModalDisplay(Form& form, const OpenScreen& open) {
    if (form.isShown())
        throw formAlreadyShown();
    const std::unique_ptr<ModalScreen> screen = open();
    try {
        form.show();
        if (form.isShown())
            screen->run();
    } catch (...) {
        form.unload(UnloadMode::CloseBox);
        throw;
    }
    form.unload(UnloadMode::CloseBox);
    if (const std::exception_ptr failure = screen->failure())
        std::rethrow_exception(failure);
}

}  // namespace kelvarin::ui
