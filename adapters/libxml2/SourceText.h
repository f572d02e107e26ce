// The text of the source line at a byte offset of an undecoded document, for a parse error.
#pragma once

#include <cstddef>
#include <string_view>

#include "automation/Text.h"

namespace kelvarin::libxml2 {

// At most this many bytes on each side of the offset are shown, so a document written on one
// long line does not put megabytes into a message.
inline constexpr std::size_t kSourceTextReach = 512;

// The line holding the byte at offset, without its line break or a byte order mark, decoded
// from encoding (a libxml2 decoder name; empty means UTF-8). Lines end at LF, CR or CR LF, as
// libxml2 counts them, and at a NUL; UTF-16 is scanned in code units, other encodings byte by byte
// (so one whose line feed is not the byte 0x0A gets an approximate line). Undecodable bytes end the
// text early.
Text sourceLineText(std::string_view bytes, std::size_t offset, std::string_view encoding);

}  // namespace kelvarin::libxml2
