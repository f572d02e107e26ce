// The production set-up on Windows: every platform service from the Windows adapters.
#pragma once

#include "platform/Services.h"

namespace kelvarin::windows {

// MessageBoxW boxes, the common file-open dialog, HTML Help, the file attributes, the registry
// through advapi32, the user's Windows locale and the MSXML 6 DOM.
Services windowsServices();

}  // namespace kelvarin::windows
