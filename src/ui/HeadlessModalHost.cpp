// Runs one script per modal display through a script's action boundary.
#include "ui/HeadlessModalHost.h"

#include <memory>

#include "ui/ActionBoundary.h"
#include "ui/Form.h"
#include "ui/ModalDisplay.h"

namespace kelvarin::ui {
namespace {

// Plays one queued script as the screen of a modal display. runModal hands runModalDisplay a
// factory, which counts the display and moves the next script into a ScriptScreen; with none
// queued, run does nothing.
class ScriptScreen final : public ModalScreen {
  public:
    ScriptScreen(Form& form, HeadlessModalHost::Script script)
        : m_actions(form), m_script(std::move(script)) {}
    void run() override {
        if (m_script)
            m_actions.act(m_script);
    }
    std::exception_ptr failure() const override { return nullptr; }

  private:
    ActionBoundary m_actions;
    HeadlessModalHost::Script m_script;
};

}  // namespace

void HeadlessModalHost::runModal(Form& form) {
    runModalDisplay(form, [&]() -> std::unique_ptr<ModalScreen> {
        ++m_displays;
        Script script;
        if (!m_scripts.empty()) {
            // The script leaves the queue before it runs, so a script that opens another modal
            // form through this host gets the following one.
            script = std::move(m_scripts.front());
            m_scripts.pop_front();
        }
        return std::make_unique<ScriptScreen>(form, std::move(script));
    });
}

}  // namespace kelvarin::ui
