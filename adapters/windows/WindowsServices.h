// The production set-up on Windows: every platform service from the Windows adapters.
#pragma once

#include "adapters/windows/DialogOwner.h"
#include "platform/Services.h"

namespace kelvarin::windows {

// MessageBoxW boxes, the common file-open dialog, HTML Help, the file attributes, the registry
// through advapi32, the user's Windows locale and the MSXML 6 DOM. The boxes, the file dialog
// and help opened without an owner of their own are owned by the window that owner names when
// they open.
Services windowsServices(const DialogOwner& owner = {});

}  // namespace kelvarin::windows
