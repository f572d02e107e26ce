// Text that is safe to print on a terminal.
#pragma once

#include <string>
#include <string_view>

namespace kelvarin::cli {

// utf8 with every control character but the tab shown as \uXXXX, as the JSON output escapes
// characters (C0 controls, DEL, the C1 controls U+0080 to U+009F and the bidirectional controls
// U+202A to U+202E and U+2066 to U+2069), and every byte that is not part of valid UTF-8 as \xHH,
// so that no name or message quoted from an input can drive or reorder the terminal. Everything
// else, backslashes included, is kept as it is; JSON text stays JSON text.
std::string printable(std::string_view utf8);

// Whether the bytes are valid UTF-8.
bool isUtf8(std::string_view bytes);

}  // namespace kelvarin::cli
