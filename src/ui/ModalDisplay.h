// One modal display of a form, whichever host shows it: the screen of a toolkit, or a script.
#pragma once

#include <exception>
#include <functional>
#include <memory>

namespace kelvarin::ui {

class Form;

// What a host puts up for one display, made before the form is shown and gone after it closed.
class ModalScreen {
  public:
    virtual ~ModalScreen() = default;
    // Lets the person (or the script) work until the form has closed; entered only while the
    // form is shown.
    virtual void run() = 0;
    // The first failure a user action let through, for the caller once the form has closed;
    // null for none.
    virtual std::exception_ptr failure() const = 0;
};

using OpenScreen = std::function<std::unique_ptr<ModalScreen>()>;

// Error 400, before anything else, when the form is shown already, so that the display that owns
// it is left alone. Otherwise open makes the screen, the form is shown (which loads it), the
// screen runs unless Load unloaded the form again, and a form still loaded afterwards is closed
// by its close box. A failure of Load or of the run closes the form the same way and reaches the
// caller; so does, after that, the failure the screen kept.
void runModalDisplay(Form& form, const OpenScreen& open);

}  // namespace kelvarin::ui
