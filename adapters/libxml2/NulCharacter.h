// Finding a NUL character, or a last character cut short, in undecoded document bytes. libxml2
// reads a NUL byte in 8-bit input as the end of the document, so a document cut short by one
// would load without its tail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvarin::libxml2 {

struct NulPosition {
    int64_t offset = 0;  // bytes from the start, a byte order mark included
    int32_t line = 0;    // 1-based; lines end at LF, as libxml2 counts them
    int32_t column = 0;  // 1-based, in characters; a byte order mark is not one
};

// The first U+0000 of a document, read in the code units its first bytes announce (a UTF-16 or
// UTF-32 byte order mark, "<?" in UTF-16 or "<" in UTF-32); any other document is read byte by
// byte, which holds for UTF-8 and every 8-bit encoding (columns then count UTF-8 characters).
std::optional<NulPosition> findNulCharacter(std::string_view bytes);

struct TruncatedCharacter {
    NulPosition position;    // of the stray bytes
    std::size_t unitBytes;   // 2 for UTF-16, 4 for UTF-32
    std::size_t strayBytes;  // 1 to unitBytes - 1
    const char* encoding;    // "UTF-16LE", "UTF-16BE", "UTF-32LE" or "UTF-32BE"
};

// The stray bytes at the end of a document read in two- or four-byte code units (announced as
// above) when what follows the byte order mark is not a whole number of units, which libxml2
// drops without a word; nullopt for any other document.
std::optional<TruncatedCharacter> findTruncatedCharacter(std::string_view bytes);

}  // namespace kelvarin::libxml2
