// Message boxes as Qt shows them.
#pragma once

#include "platform/MessageBoxService.h"

namespace kelvarin::qt {

// A QMessageBox with the request's title, plain text (never rich text), icon and buttons, owned
// by the dialog on top. OK is the default button; Escape and the close box answer Cancel in an
// OK + Cancel box and OK in an OK-only box. Raises error 5 off the GUI thread.
class QtMessageBoxes final : public MessageBoxService {
  public:
    MsgAnswer show(const MessageBoxRequest& request) override;
};

}  // namespace kelvarin::qt
