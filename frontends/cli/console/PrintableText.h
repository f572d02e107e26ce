// Text that is safe to print on a terminal.
#pragma once

#include <string>
#include <string_view>

namespace kelvarin::cli {

// utf8 with every control character but the tab shown as \u00XX (C0 controls, DEL and the C1
// controls U+0080 to U+009F, as the JSON output writes them) and every byte that is not part of
// valid UTF-8 as \xHH, so that no name or message quoted from an input can drive the terminal.
// Everything else, backslashes included, is kept as it is.
std::string printable(std::string_view utf8);

// Whether the bytes are valid UTF-8.
bool isUtf8(std::string_view bytes);

}  // namespace kelvarin::cli
