// The system's last error as an automation error the caller's handler can report.
#pragma once

#include "automation/AutomationError.h"

namespace kelvarin::windows {

// Error 5 (Invalid procedure call) with what, then the system's message for GetLastError()
// or its number when it has none.
AutomationError systemError(const Text& what);

}  // namespace kelvarin::windows
