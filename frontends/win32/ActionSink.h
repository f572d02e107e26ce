// Where the windows send what a person did: one user action against the form's driver.
#pragma once

#include <functional>

namespace kelvarin::ui {
class UserActionDriver;
}

namespace kelvarin::win32 {

using UserAction = std::function<void(ui::UserActionDriver&)>;

class ActionSink {
  public:
    virtual ~ActionSink() = default;
    // Runs the action now. Nothing it raises reaches the caller (a window procedure): an action
    // the form refuses is dropped, and any other failure closes the form and is kept for the
    // code that showed it.
    virtual void act(const UserAction& action) = 0;
};

}  // namespace kelvarin::win32
