// Turning GetLastError into the automation error the caller reports.
#include "adapters/windows/WindowsErrors.h"

#include <string>

#include "adapters/windows/WideText.h"
#include "adapters/windows/WindowsApi.h"

namespace kelvarin::windows {

// Words a failed system call as an automation error. The code is read first because later API
// calls can overwrite it, so call this directly after the failure. The system allocates the
// message, and LocalFree releases it once copied. Without a message, code 5 reads "system error
// 5".
AutomationError systemError(const Text& what) {
    const DWORD code = GetLastError();
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    Text reason;
    if (length > 0 && message) {
        reason = fromWide(message, length);
        while (!reason.empty() && (reason.back() == u'\n' || reason.back() == u'\r'))
            reason.pop_back();
    }
    if (message)
        LocalFree(message);
    if (reason.empty()) {
        const std::string number = std::to_string(code);
        reason = u"system error " + Text(number.begin(), number.end());
    }
    return AutomationError(err::kInvalidCall, what + u": " + reason);
}

}  // namespace kelvarin::windows
