// The one way a host runs what a person (or a script) does against a shown form: the driver
// call, and what becomes of an action the form refuses and of a failure a handler lets through.
#pragma once

#include <exception>
#include <functional>

#include "ui/UserActionDriver.h"

namespace kelvarin::ui {

class ActionError;
class Form;

using UserAction = std::function<void(UserActionDriver&)>;

class ActionBoundary {
  public:
    using Refused = std::function<void(const ActionError&)>;
    using Closed = std::function<void()>;

    // A screen's boundary, which nothing leaves (a toolkit's event handler calls it). An action
    // is dropped when the form is not shown (the dialog is closing), and when the form refuses
    // it: the ActionError goes to refused, as the screen offered something the model does not.
    // Any other failure is kept (the first one), closes the form by its close box and calls
    // closed, so that the screen ends its run.
    ActionBoundary(Form& form, Refused refused, Closed closed);
    // A script's boundary: any failure, a refusal included, closes the form by its close box and
    // then reaches the caller, so that a script ends at its first failing action.
    explicit ActionBoundary(Form& form);
    ActionBoundary(const ActionBoundary&) = delete;
    ActionBoundary& operator=(const ActionBoundary&) = delete;

    void act(const UserAction& action);
    // The first failure a screen's boundary kept; null for none.
    std::exception_ptr failure() const { return m_failure; }
    // Whether an action is running, so that what the toolkit does inside it is not taken for
    // something a person did.
    bool acting() const { return m_depth > 0; }

  private:
    void closeAfterFailure();

    Form& m_form;
    UserActionDriver m_driver;
    bool m_screen;
    Refused m_refused;
    Closed m_closed;
    std::exception_ptr m_failure;
    int m_depth = 0;
};

}  // namespace kelvarin::ui
