// One dialog and one renderer per modal display.
#include "frontends/qt/QtModalHost.h"

#include <memory>

#include "frontends/qt/DialogParent.h"
#include "frontends/qt/FormDialog.h"
#include "frontends/qt/FormRenderer.h"
#include "frontends/qt/GuiThread.h"
#include "ui/Form.h"
#include "ui/ModalDisplay.h"

namespace kelvarin::qt {
namespace {

class DialogScreen final : public ui::ModalScreen {
  public:
    explicit DialogScreen(ui::Form& form) : m_dialog(dialogParent()), m_renderer(form, m_dialog) {}
    void run() override {
        // A failure while the form was being shown may have finished the dialog already.
        if (!m_dialog.finished())
            m_dialog.exec();
    }
    std::exception_ptr failure() const override { return m_renderer.failure(); }

  private:
    FormDialog m_dialog;
    FormRenderer m_renderer;
};

}  // namespace

void QtModalHost::runModal(ui::Form& form) {
    requireGuiThread();
    ui::runModalDisplay(form, [&] { return std::make_unique<DialogScreen>(form); });
}

}  // namespace kelvarin::qt
