// Collects what the package-mode checks would show, instead of showing it.
#pragma once

#include <memory>
#include <vector>

#include "automation/Text.h"
#include "platform/MessageBoxService.h"

namespace kelvarin::pds {

// While it lives, this thread's message boxes are recorded and answered OK (skip the function,
// never stop); the previous service comes back when it ends.
class MessageCapture {
  public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    // The reason the checks gave since the last call, then forgets it: the text of every box
    // that was shown, less the skip prompt's closing sentence (a bare prompt adds nothing), an
    // error report with its title; the parts joined by a line break. Empty when nothing was shown.
    Text takeReason();

  private:
    class Recorder;
    std::shared_ptr<Recorder> m_recorder;
    std::shared_ptr<MessageBoxService> m_previous;
};

}  // namespace kelvarin::pds
