// Runs one script per modal display and makes sure the form ends closed.
#include "ui/HeadlessModalHost.h"

#include "ui/ControlErrors.h"
#include "ui/Form.h"
#include "ui/UserActionDriver.h"

namespace kelvarin::ui {

void HeadlessModalHost::runModal(Form& form) {
    // Checked before anything else, so the display that owns the form is left alone.
    if (form.isShown())
        throw formAlreadyShown();
    ++m_displays;
    Script script;
    if (!m_scripts.empty()) {
        script = std::move(m_scripts.front());
        m_scripts.pop_front();
    }
    try {
        form.show();
        if (form.isShown() && script) {
            UserActionDriver driver(form);
            script(driver);
        }
    } catch (...) {
        form.unload(UnloadMode::CloseBox);
        throw;
    }
    form.unload(UnloadMode::CloseBox);
}

}  // namespace kelvarin::ui
