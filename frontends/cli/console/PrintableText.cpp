// Escaping control characters and stray bytes for human-readable output.
#include "frontends/cli/console/PrintableText.h"

#include <cstdint>

namespace kelvarin::cli {
namespace {

// The length of the well-formed UTF-8 sequence at the start of bytes, 0 when there is none;
// code receives its code point.
std::size_t sequenceAt(std::string_view bytes, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(bytes[i]); };
    const uint8_t lead = byte(0);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    std::size_t length = 0;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0FU;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07U;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const uint8_t next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return 0;
        code = (code << 6) | (next & 0x3FU);
    }
    return length;
}

// C0 and C1 controls but the tab, DEL, and the bidirectional embeddings, overrides and isolates,
// which would reorder the rest of the line on the terminal.
bool isControl(char32_t code) {
    return (code < 0x20 && code != '\t') || (code >= 0x7F && code <= 0x9F) ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// The prefix, then the value in `digits` lower-case hex digits.
std::string escaped(const char* prefix, unsigned value, int digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(prefix);
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text += kHex[(value >> shift) & 0xFU];
    return text;
}

}  // namespace

std::string printable(std::string_view utf8) {
    std::string result;
    result.reserve(utf8.size());
    while (!utf8.empty()) {
        char32_t code = 0;
        const std::size_t length = sequenceAt(utf8, code);
        if (length == 0) {
            result += escaped("\\x", static_cast<uint8_t>(utf8.front()), 2);
            utf8.remove_prefix(1);
            continue;
        }
        if (isControl(code))
            result += escaped("\\u", static_cast<unsigned>(code), 4);
        else
            result += utf8.substr(0, length);
        utf8.remove_prefix(length);
    }
    return result;
}

bool isUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        char32_t code = 0;
        const std::size_t length = sequenceAt(bytes, code);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

}  // namespace kelvarin::cli
