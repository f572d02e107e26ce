// The seam through which a form is displayed modally: the toolkit (the Qt front end, or the
// headless host of tests and scripts) implements it; each thread has its own current host.
#pragma once

#include <memory>

namespace kelvarin::ui {

class Form;

class ModalHost {
  public:
    virtual ~ModalHost() = default;
    // Shows the form (Form::show, which loads it) and returns once the form has unloaded.
    virtual void runModal(Form& form) = 0;
};

// This thread's host; raises error 91 when none is installed.
ModalHost& modalHost();
// Replaces this thread's host (null removes it) and returns the one it replaced.
std::shared_ptr<ModalHost> installModalHost(std::shared_ptr<ModalHost> host);

}  // namespace kelvarin::ui
