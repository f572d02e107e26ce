// The driver call of every user action and the refusal and failure policy around it.
#include "ui/ActionBoundary.h"

#include "ui/ActionError.h"
#include "ui/Form.h"

namespace kelvarin::ui {

ActionBoundary::ActionBoundary(Form& form, Refused refused, Closed closed)
    : m_form(form),
      m_driver(form),
      m_screen(true),
      m_refused(std::move(refused)),
      m_closed(std::move(closed)) {}

ActionBoundary::ActionBoundary(Form& form) : m_form(form), m_driver(form), m_screen(false) {}

void ActionBoundary::closeAfterFailure() {
    try {
        m_form.unload(UnloadMode::CloseBox);
    } catch (...) {
        // The first failure is the one reported; this one only stops the form's unloading.
    }
    if (m_closed)
        m_closed();
}

void ActionBoundary::act(const UserAction& action) {
    if (!m_form.isShown())
        return;
    struct Acting {
        int& depth;
        explicit Acting(int& d) : depth(d) { ++depth; }
        ~Acting() { --depth; }
        Acting(const Acting&) = delete;
        Acting& operator=(const Acting&) = delete;
    } acting(m_depth);
    try {
        action(m_driver);
    } catch (const ActionError& error) {
        if (!m_screen) {
            closeAfterFailure();
            throw;
        }
        if (m_refused)
            m_refused(error);
    } catch (...) {
        if (!m_screen) {
            closeAfterFailure();
            throw;
        }
        if (!m_failure)
            m_failure = std::current_exception();
        closeAfterFailure();
    }
}

}  // namespace kelvarin::ui
