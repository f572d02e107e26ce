// The platform's narrow ("ANSI") text, as the registry's A functions return it.
#pragma once

#include <string_view>

#include "automation/Text.h"

namespace kelvarin {

// Narrow bytes as UTF-16: the active code page on Windows, UTF-8 on POSIX. Embedded NULs are
// kept; invalid sequences become U+FFFD.
Text fromNarrow(std::string_view bytes);

}  // namespace kelvarin
