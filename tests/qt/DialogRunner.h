// Runs a form in the Qt modal host with test steps inside its modal loop, and finds its widgets.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <stdexcept>

#include "ui/Form.h"

namespace kelvarin::qt::test {

// A missing widget ends the steps with a test failure.
class MissingWidget : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class W>
W& child(QWidget& parent, const char* name) {
    W* found = parent.findChild<W*>(QString::fromLatin1(name));
    if (found == nullptr)
        throw MissingWidget(std::string("no widget of that type named ") + name);
    return *found;
}

using Steps = std::function<void(QDialog& dialog)>;

// Calls open, which runs a modal dialog (the editor through DisplayDialog, say), and runs steps
// once that dialog is on top and active; then closes the dialog by its close box unless the
// steps closed it. A failure thrown by the steps fails the test instead of crossing Qt's event
// loop. What open raises reaches the caller.
void whileModal(const std::function<void()>& open, const Steps& steps);

// whileModal for a form shown through a QtModalHost.
void runInDialog(ui::Form& form, const Steps& steps);

// Runs action once the next modal dialog (a message box or file dialog that action's caller is
// about to open) is on top; the dialog must be closed by action.
class OnNextModal {
  public:
    explicit OnNextModal(std::function<void(QDialog& dialog)> action);
    ~OnNextModal();
    OnNextModal(const OnNextModal&) = delete;
    OnNextModal& operator=(const OnNextModal&) = delete;
    bool ran() const { return m_ran; }

  private:
    struct Timer;
    std::unique_ptr<Timer> m_timer;
    bool m_ran = false;
};

}  // namespace kelvarin::qt::test
