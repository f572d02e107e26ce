// One dialog and one renderer per modal display.
#include "frontends/qt/QtModalHost.h"

#include "frontends/qt/DialogParent.h"
#include "frontends/qt/FormDialog.h"
#include "frontends/qt/FormRenderer.h"
#include "frontends/qt/GuiThread.h"
#include "ui/ControlErrors.h"
#include "ui/Form.h"

namespace kelvarin::qt {

void QtModalHost::runModal(ui::Form& form) {
    requireGuiThread();
    // Checked before anything else, so the display that owns the form is left alone.
    if (form.isShown())
        throw ui::formAlreadyShown();
    FormDialog dialog(dialogParent());
    FormRenderer renderer(form, dialog);
    try {
        form.show();
    } catch (...) {
        form.unload(ui::UnloadMode::CloseBox);
        throw;
    }
    // Load may have unloaded the form again, and then there is nothing to run.
    if (form.isShown() && !dialog.finished())
        dialog.exec();
    if (form.isLoaded())
        form.unload(ui::UnloadMode::CloseBox);
    if (renderer.failure())
        std::rethrow_exception(renderer.failure());
}

}  // namespace kelvarin::qt
