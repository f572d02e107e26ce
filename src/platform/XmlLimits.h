// The limits every XML DOM adapter enforces on a document, with the codes and reasons its load
// reports for them, so that a package is refused alike on every platform.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvarin {

// Larger files are refused unread: a load holds the file's bytes and the tree, about five bytes
// of memory per byte of markup, so this keeps it near 1.3 GB, while real packages are a few
// megabytes.
inline constexpr std::uint64_t kMaxDocumentBytes = std::uint64_t{256} << 20;

// Deeper nesting is a parse error; the root is level 1.
inline constexpr int kMaxElementDepth = 256;

// Longer names (of elements, attributes, namespace prefixes, processing instructions) are a
// parse error, as are longer attribute values, comments, processing instructions and texts
// between two tags (white space and CDATA sections included). Lengths count bytes of UTF-8 after
// references are replaced, whatever the document's encoding.
inline constexpr std::size_t kMaxNameBytes = 50'000;
inline constexpr std::size_t kMaxValueBytes = 10'000'000;

// The error codes of these faults, libxml2's numbers for them (XML_IO_EFBIG,
// XML_ERR_INTERNAL_ERROR, XML_ERR_INVALID_CHAR), which every adapter reports.
inline constexpr int32_t kXmlCodeFileTooLarge = 1512;
inline constexpr int32_t kXmlCodeLimit = 1;
inline constexpr int32_t kXmlCodeInvalidCharacter = 9;

// The reasons, in English as the parser's own are.
namespace xml_reason {
inline constexpr char kDepth[] = "Excessive depth in document: more than 256 nested elements";
inline constexpr char kName[] = "Excessive length in document: a name of more than 50,000 bytes";
inline constexpr char kAttributeValue[] =
    "Excessive length in document: an attribute value of more than 10,000,000 bytes";
inline constexpr char kText[] =
    "Excessive length in document: a text of more than 10,000,000 bytes";
inline constexpr char kComment[] =
    "Excessive length in document: a comment of more than 10,000,000 bytes";
inline constexpr char kInstruction[] =
    "Excessive length in document: a processing instruction of more than 10,000,000 bytes";
inline constexpr char kNul[] = "Char 0x0 is not allowed anywhere in a document";
}  // namespace xml_reason

// "The file is too large: SIZE bytes, the limit is 268435456 bytes."
std::string fileTooLargeReason(std::uint64_t size);

// The UTF-8 length of UTF-16 text, for the limits: a lone surrogate counts three bytes, as the
// replacement character it decodes to.
std::size_t utf8Length(std::u16string_view text) noexcept;

struct NulPosition {
    int64_t offset = 0;  // bytes from the start, a byte order mark included
    int32_t line = 0;    // 1-based; lines end at LF
    int32_t column = 0;  // 1-based, in characters; a byte order mark is not one
};

// The first U+0000 of a document's undecoded bytes, read in the code units its first bytes
// announce (a UTF-16 or UTF-32 byte order mark, "<?" in UTF-16 or "<" in UTF-32); any other
// document is read byte by byte, which holds for UTF-8 and every 8-bit encoding (columns then
// count UTF-8 characters). Parsers end 8-bit input at a NUL byte, so a document cut short by one
// would otherwise load without its tail.
std::optional<NulPosition> findNulCharacter(std::string_view bytes);

struct TruncatedCharacter {
    NulPosition position;    // of the stray bytes
    std::size_t unitBytes;   // 2 for UTF-16, 4 for UTF-32
    std::size_t strayBytes;  // 1 to unitBytes - 1
    const char* encoding;    // "UTF-16LE", "UTF-16BE", "UTF-32LE" or "UTF-32BE"
};

// The stray bytes at the end of a document read in two- or four-byte code units (announced as
// above) when what follows the byte order mark is not a whole number of units, which parsers
// drop without a word; nullopt for any other document.
std::optional<TruncatedCharacter> findTruncatedCharacter(std::string_view bytes);

// "Input is not proper UTF-16: the document ends inside a character (1 of its 2 bytes)", the
// reason of such a document's parse error (code kXmlCodeInvalidCharacter).
std::string truncatedCharacterReason(const TruncatedCharacter& cut);

}  // namespace kelvarin
