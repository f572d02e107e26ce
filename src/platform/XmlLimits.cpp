// The limits' texts and the byte-level checks every DOM adapter shares. The NUL finder reads the
// encoding forms parsers detect from the first bytes; the common case, no NUL in an 8-bit
// document, costs one memchr over the bytes.
#include "platform/XmlLimits.h"

#include <cstring>

namespace kelvarin {

std::string fileTooLargeReason(std::uint64_t size) {
    return "The file is too large: " + std::to_string(size) + " bytes, the limit is " +
           std::to_string(kMaxDocumentBytes) + " bytes.";
}

// Sizes follow from the code unit ranges: below 0x80 one byte, below 0x800 two, other single units
// three. For example, "a", U+00E9 and U+20AC add 1 + 2 + 3 = 6.
std::size_t utf8Length(std::u16string_view text) noexcept {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit < 0x80) {
            bytes += 1;
        } else if (unit < 0x800) {
            bytes += 2;
        } else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() &&
                   text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            bytes += 4;
            // The low half was counted with its high half. Without this step the next pass would
            // take it for a lone surrogate and make the pair seven bytes instead of four.
            ++i;
        } else {
            bytes += 3;
        }
    }
    return bytes;
}

namespace {

struct Form {
    std::size_t width = 1;
    bool bigEndian = false;
    std::size_t bomBytes = 0;
};

// substr() clamps to the bytes there are, so input shorter than the prefix compares unequal
// instead of being read past its end.
bool startsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

// The order of the tests matters: the UTF-32 little-endian mark FF FE 00 00 begins with the UTF-16
// mark FF FE, so the longer one has to be tried first. The sv literals keep the zero bytes that a
// plain C string would end at.
Form formOf(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (startsWith(bytes, "\x00\x00\xFE\xFF"sv))
        return {4, true, 4};
    if (startsWith(bytes, "\xFF\xFE\x00\x00"sv))
        return {4, false, 4};
    if (startsWith(bytes, "\x00\x00\x00<"sv))
        return {4, true, 0};
    if (startsWith(bytes, "<\x00\x00\x00"sv))
        return {4, false, 0};
    if (startsWith(bytes, "<\x00?\x00"sv))
        return {2, false, 0};
    if (startsWith(bytes, "\x00<\x00?"sv))
        return {2, true, 0};
    if (startsWith(bytes, "\xFE\xFF"sv))
        return {2, true, 2};
    if (startsWith(bytes, "\xFF\xFE"sv))
        return {2, false, 2};
    if (startsWith(bytes, "\xEF\xBB\xBF"sv))
        return {1, false, 3};
    return {};
}

// Builds the unit from its most significant byte down; the caller guarantees that form.width bytes
// exist from at. For the little-endian bytes 3C 00 it reads 00 and then 3C, giving 0x3C.
uint32_t unitAt(std::string_view bytes, std::size_t at, const Form& form) {
    uint32_t unit = 0;
    for (std::size_t i = 0; i < form.width; ++i) {
        const std::size_t byte = form.bigEndian ? at + i : at + form.width - 1 - i;
        // The cast stops a signed char such as 0xFF from being sign-extended over the bytes
        // already gathered.
        unit = (unit << 8) | static_cast<unsigned char>(bytes[byte]);
    }
    return unit;
}

// Whether the unit begins a character, so that columns count characters as libxml2 does.
bool startsCharacter(uint32_t unit, const Form& form) {
    if (form.width == 1)
        return (unit & 0xC0) != 0x80;
    // A low surrogate continues the character its high half began, so a pair advances the column
    // once.
    if (form.width == 2)
        return unit < 0xDC00 || unit > 0xDFFF;
    return true;
}

NulPosition positionOf(std::string_view bytes, std::size_t nulAt, const Form& form) {
    NulPosition position{static_cast<int64_t>(nulAt), 1, 1};
    for (std::size_t at = form.bomBytes; at < nulAt; at += form.width) {
        const uint32_t unit = unitAt(bytes, at, form);
        if (unit == '\n') {
            ++position.line;
            position.column = 1;
        } else if (startsCharacter(unit, form)) {
            ++position.column;
        }
    }
    return position;
}

}  // namespace

std::optional<NulPosition> findNulCharacter(std::string_view bytes) {
    const Form form = formOf(bytes);
    if (form.width == 1) {
        const void* nul = std::memchr(bytes.data(), 0, bytes.size());
        if (nul == nullptr)
            return std::nullopt;
        const auto at = static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data());
        return positionOf(bytes, at, form);
    }
    // A trailing part of a unit is no character; libxml2 reports it itself.
    for (std::size_t at = form.bomBytes; at + form.width <= bytes.size(); at += form.width) {
        // The whole unit is tested, since a single zero byte is ordinary here: "A" in UTF-16 has
        // one.
        if (unitAt(bytes, at, form) == 0)
            return positionOf(bytes, at, form);
    }
    return std::nullopt;
}

std::optional<TruncatedCharacter> findTruncatedCharacter(std::string_view bytes) {
    const Form form = formOf(bytes);
    if (form.width == 1 || bytes.size() < form.bomBytes)
        return std::nullopt;
    // A 7-byte UTF-16 document with a 2-byte mark leaves (7 - 2) % 2 = 1 stray byte, reported at
    // offset 6.
    const std::size_t stray = (bytes.size() - form.bomBytes) % form.width;
    if (stray == 0)
        return std::nullopt;
    const char* encoding = form.width == 2 ? (form.bigEndian ? "UTF-16BE" : "UTF-16LE")
                                           : (form.bigEndian ? "UTF-32BE" : "UTF-32LE");
    return TruncatedCharacter{positionOf(bytes, bytes.size() - stray, form), form.width, stray,
                              encoding};
}

std::string truncatedCharacterReason(const TruncatedCharacter& cut) {
    return std::string("Input is not proper ") + (cut.unitBytes == 2 ? "UTF-16" : "UTF-32") +
           ": the document ends inside a character (" + std::to_string(cut.strayBytes) +
           " of its " + std::to_string(cut.unitBytes) + " bytes)";
}

}  // namespace kelvarin
