// A modal host without a screen: each display runs the next queued script against the shown
// form, then closes the form by its close box if the script left it open.
#pragma once

#include <deque>
#include <functional>

#include "ui/ModalHost.h"

namespace kelvarin::ui {

class UserActionDriver;

class HeadlessModalHost final : public ModalHost {
  public:
    using Script = std::function<void(UserActionDriver&)>;

    HeadlessModalHost() = default;
    explicit HeadlessModalHost(Script script) { enqueue(std::move(script)); }

    // Scripts run one per display, in order; a display with none left is closed at once.
    void enqueue(Script script) { m_scripts.push_back(std::move(script)); }
    int displays() const { return m_displays; }

    // An exception from Load or the script (an ActionError, or an error a handler let through)
    // closes the form by its close box and then reaches the caller, so no form stays open
    // behind a failure. Error 400 when the form is shown already.
    void runModal(Form& form) override;

  private:
    std::deque<Script> m_scripts;
    int m_displays = 0;
};

}  // namespace kelvarin::ui
