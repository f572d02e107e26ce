// Conversions between the core's text and BSTRs, wide strings and the active code page.
#include "adapters/windows/WideText.h"

#include <limits>

#include "automation/AutomationError.h"

namespace kelvarin::windows {

BSTR toBstr(const Text& text) {
    if (text.size() > std::numeric_limits<UINT>::max() / 2)
        throw AutomationError::standard(err::kOutOfMemory);
    BSTR result = SysAllocStringLen(wide(text), static_cast<UINT>(text.size()));
    if (!result)
        throw AutomationError::standard(err::kOutOfMemory);
    return result;
}

}  // namespace kelvarin::windows
