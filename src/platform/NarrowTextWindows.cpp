// Windows half of the narrow text conversion: narrow text is in the active code page here.
#include <windows.h>

#include <limits>

#include "platform/NarrowText.h"

namespace kelvarin {

Text fromNarrow(std::string_view bytes) {
    if (bytes.empty())
        return {};
    // Longer texts than an int can count never come from the registry; they are cut, not lost
    // silently in an overflow.
    const int length = bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())
                           ? std::numeric_limits<int>::max()
                           : static_cast<int>(bytes.size());
    // Without MB_ERR_INVALID_CHARS invalid bytes become the default character, so the call
    // fails only on bad arguments.
    const int needed = MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, nullptr, 0);
    if (needed <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, wide.data(), needed);
    return Text(wide.begin(), wide.end());
}

}  // namespace kelvarin
