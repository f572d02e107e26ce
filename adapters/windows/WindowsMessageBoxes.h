// The three kinds of message box, shown with MessageBoxW.
#pragma once

#include "platform/MessageBoxService.h"

namespace kelvarin::windows {

// Task-modal with no owner. A box the system cannot show (no desktop) raises error 5 with the
// system's reason, so the caller's handler reports it instead of taking it for an answer.
class WindowsMessageBoxes final : public MessageBoxService {
  public:
    MsgAnswer show(const MessageBoxRequest& request) override;
};

}  // namespace kelvarin::windows
