// The three kinds of message box, shown with MessageBoxW.
#pragma once

#include "adapters/windows/DialogOwner.h"
#include "platform/MessageBoxService.h"

namespace kelvarin::windows {

// Owned by the owner's window when it names one, else task-modal with no owner. A box the
// system cannot show (no desktop) raises error 5 with the system's reason, so the caller's
// handler reports it instead of taking it for an answer.
class WindowsMessageBoxes final : public MessageBoxService {
  public:
    explicit WindowsMessageBoxes(DialogOwner owner = {}) : m_owner(std::move(owner)) {}
    MsgAnswer show(const MessageBoxRequest& request) override;

  private:
    DialogOwner m_owner;
};

}  // namespace kelvarin::windows
