// The error of a user action that a person could not have done: an unknown control, a hidden or
// disabled one, a cell out of view, an entry that is not in the list.
#pragma once

#include <stdexcept>

#include "automation/Text.h"

namespace kelvarin::ui {

// Deliberately not an AutomationError: the editor's handlers never catch it as their own.
class ActionError : public std::runtime_error {
  public:
    explicit ActionError(const Text& message)
        : std::runtime_error(toUtf8(message)), m_message(message) {}
    const Text& message() const { return m_message; }

  private:
    Text m_message;
};

}  // namespace kelvarin::ui
