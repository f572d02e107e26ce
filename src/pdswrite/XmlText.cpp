// UTF-16 to escaped UTF-8, one code point at a time.
#include "pdswrite/XmlText.h"

namespace kelvarin::pdswrite {
namespace {

// Decodes UTF-16 into code points, which are either tested for being allowed in XML or escaped and
// encoded as UTF-8. Both public functions walk the text through nextCodePoint, so they agree on
// what counts as one character. The test has to come first, because the appending side encodes
// whatever it is given, lone surrogates included.
bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The code point at text[at], advancing past it; a lone surrogate is returned as itself.
char32_t nextCodePoint(TextView text, std::size_t& at) {
    const char16_t c = text[at++];
    // The bounds test precedes the second read, so a high surrogate at the very end is returned
    // alone.
    if (isHighSurrogate(c) && at < text.size() && isLowSurrogate(text[at])) {
        const char16_t low = text[at++];
        // For D83D DE00: 0x3D shifted by 10 is 0xF400, plus 0x200 and 0x10000 gives 0x1F600.
        return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (low - 0xDC00);
    }
    return c;
}

// Needs no upper limit, as the largest surrogate pair decodes to 0x10FFFF.
bool isXmlChar(char32_t c) {
    if (c < 0x20)
        return c == 0x09 || c == 0x0A || c == 0x0D;
    return !(c >= 0xD800 && c <= 0xDFFF) && c != 0xFFFE && c != 0xFFFF;
}

// Lead byte first, then six bits per following byte: U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

std::optional<char32_t> firstUnwritableChar(TextView text) {
    // The loop has no step of its own; nextCodePoint moves the position by one or two units.
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = nextCodePoint(text, at);
        if (!isXmlChar(c))
            return c;
    }
    return std::nullopt;
}

void appendAttributeValue(std::string& out, TextView text) {
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = nextCodePoint(text, at);
        switch (c) {
            case U'&':
                out += "&amp;";
                break;
            case U'<':
                out += "&lt;";
                break;
            case U'>':
                out += "&gt;";
                break;
            case U'"':
                out += "&quot;";
                break;
            case U'\t':
                out += "&#9;";
                break;
            case U'\n':
                out += "&#10;";
                break;
            case U'\r':
                out += "&#13;";
                break;
            // An apostrophe lands here and stays literal, which is fine inside double quotes.
            default:
                appendUtf8(out, c);
        }
    }
}

}  // namespace kelvarin::pdswrite
