// Streams the result object through a fixed buffer: the output of a large import is tens of
// megabytes, which a document tree would hold several times over.
#include "frontends/cli/json/ResultJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "automation/Dictionary.h"
#include "frontends/cli/json/IsoDate.h"

namespace kelvarin::cli {
namespace {

// Writes through a buffer of its own, so the stream sees a few large writes.
class JsonStream {
  public:
    JsonStream(std::ostream& out, std::size_t capacity)
        : m_out(out),
          m_capacity(capacity),
          m_textPiece(capacity / kMaxBytesPerUnit - 1),
          m_buffer(new char[capacity]) {}
    ~JsonStream() { flush(); }
    JsonStream(const JsonStream&) = delete;
    JsonStream& operator=(const JsonStream&) = delete;

    void raw(std::string_view bytes) {
        if (bytes.size() > m_capacity - m_used) {
            flush();
            if (bytes.size() > m_capacity) {
                m_out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                return;
            }
        }
        std::memcpy(m_buffer.get() + m_used, bytes.data(), bytes.size());
        m_used += bytes.size();
    }

    // A JSON string with nlohmann's escapes and UTF-8 as toUtf8 writes it (an unpaired surrogate
    // becomes U+FFFD).
    void text(TextView text) {
        if (text.size() <= m_textPiece) {
            room(text.size() * kMaxBytesPerUnit + 2);
            commit(quoted(end(), text));
            return;
        }
        raw("\"");
        while (!text.empty()) {
            std::size_t piece = std::min(text.size(), m_textPiece);
            if (piece < text.size() && isHighSurrogate(text[piece - 1]))
                ++piece;  // a pair is never split between two pieces
            room(piece * kMaxBytesPerUnit);
            commit(escape(text.substr(0, piece), end()));
            text.remove_prefix(piece);
        }
        raw("\"");
    }

    void value(const Variant& value) {
        if (value.is(VarType::BStr)) {
            text(value.bstr());
            return;
        }
        room(kMaxScalar);
        commit(scalar(end(), value));
    }

    // One {"key": K, "type": T, "value": V} of the dictionary at its depth, after a comma
    // unless it is the first. Written in one piece unless its texts are very long.
    void item(bool first, TextView keyText, const Variant& value) {
        static constexpr std::string_view kOpen = "\n    {\n      \"key\": ";
        static constexpr std::string_view kType = ",\n      \"type\": \"";
        static constexpr std::string_view kValue = "\",\n      \"value\": ";
        static constexpr std::string_view kClose = "\n    }";
        const std::string_view type = varTypeName(value.type());
        const TextView valueText = value.is(VarType::BStr) ? TextView(value.bstr()) : TextView();
        const std::size_t most = 1 + kOpen.size() + kType.size() + type.size() + kValue.size() +
                                 kClose.size() + kMaxScalar +
                                 (keyText.size() + valueText.size() + 2) * kMaxBytesPerUnit;
        if (most > m_capacity / 2) {
            if (!first)
                raw(",");
            raw(kOpen);
            text(keyText);
            raw(kType);
            raw(type);
            raw(kValue);
            this->value(value);
            raw(kClose);
            return;
        }
        room(most);
        char* p = end();
        if (!first)
            *p++ = ',';
        p = put(p, kOpen);
        p = quoted(p, keyText);
        p = put(p, kType);
        p = put(p, type);
        p = put(p, kValue);
        p = value.is(VarType::BStr) ? quoted(p, valueText) : scalar(p, value);
        commit(put(p, kClose));
    }

    void flush() {
        if (m_used > 0)
            m_out.write(m_buffer.get(), static_cast<std::streamsize>(m_used));
        m_used = 0;
    }

  private:
    static constexpr std::size_t kMaxBytesPerUnit = 6;  // a control character as \u00XX

    static constexpr std::size_t kMaxScalar = 32;  // any value but text, quotes included

    static bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
    static bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

    void room(std::size_t bytes) {
        if (bytes > m_capacity - m_used)
            flush();
    }
    char* end() { return m_buffer.get() + m_used; }
    void commit(char* end) { m_used = static_cast<std::size_t>(end - m_buffer.get()); }

    static char* put(char* p, std::string_view bytes) {
        std::memcpy(p, bytes.data(), bytes.size());
        return p + bytes.size();
    }
    static char* quoted(char* p, TextView text) {
        *p++ = '"';
        p = escape(text, p);
        *p++ = '"';
        return p;
    }

    // Any value but text, in at most kMaxScalar bytes.
    static char* scalar(char* p, const Variant& value) {
        switch (value.type()) {
            case VarType::I2:
                return std::to_chars(p, p + kMaxScalar, value.i2()).ptr;
            case VarType::I4:
                return std::to_chars(p, p + kMaxScalar, value.i4()).ptr;
            case VarType::R8:
                // The serializer's own shortest round-trip form ("0.1", "-3.0", "1e+300").
                return std::isfinite(value.r8())
                           ? nlohmann::detail::to_chars(p, p + kMaxScalar, value.r8())
                           : put(p, "null");
            case VarType::Bool:
                return put(p, value.boolean() ? "true" : "false");
            case VarType::Date:
                *p++ = '"';
                p = put(p, isoDate(value.date()));
                *p++ = '"';
                return p;
            case VarType::BStr:
            case VarType::Empty:
            case VarType::Object:
                break;
        }
        return put(p, "null");
    }

    // Writes the escaped form of text at out and returns its end; out has room for the worst.
    static char* escape(TextView text, char* out) {
        static constexpr char kHex[] = "0123456789abcdef";
        char* p = out;
        std::size_t i = 0;
        // Four code units at a time while all four are written as they are: the lanes' tests
        // (below 0x20, a quote, a backslash, beyond ASCII) are exact for "any lane".
        constexpr uint64_t kLanes = 0x0001000100010001ULL;
        constexpr uint64_t kHighBits = 0x8000800080008000ULL;
        const auto anyZero = [](uint64_t w) { return ((w - kLanes) & ~w & kHighBits) != 0; };
        for (; i + 4 <= text.size(); i += 4) {
            uint64_t w;
            std::memcpy(&w, text.data() + i, sizeof w);
            if ((w & 0xFF80FF80FF80FF80ULL) != 0 || ((w - 0x20 * kLanes) & ~w & kHighBits) != 0 ||
                anyZero(w ^ (u'"' * kLanes)) || anyZero(w ^ (u'\\' * kLanes))) {
                break;
            }
            *p++ = static_cast<char>(w);
            *p++ = static_cast<char>(w >> 16);
            *p++ = static_cast<char>(w >> 32);
            *p++ = static_cast<char>(w >> 48);
        }
        for (; i < text.size(); ++i) {
            char32_t c = text[i];
            if (c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\') {
                *p++ = static_cast<char>(c);
                continue;
            }
            if (c >= 0x80) {
                if (isHighSurrogate(static_cast<char16_t>(c)) && i + 1 < text.size() &&
                    isLowSurrogate(text[i + 1])) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
                    ++i;
                    *p++ = static_cast<char>(0xF0 | (c >> 18));
                    *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                    *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                    *p++ = static_cast<char>(0x80 | (c & 0x3F));
                    continue;
                }
                if (c >= 0xD800 && c <= 0xDFFF)
                    c = 0xFFFD;
                if (c < 0x800) {
                    *p++ = static_cast<char>(0xC0 | (c >> 6));
                } else {
                    *p++ = static_cast<char>(0xE0 | (c >> 12));
                    *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                }
                *p++ = static_cast<char>(0x80 | (c & 0x3F));
                continue;
            }
            switch (c) {
                case u'"':
                    *p++ = '\\', *p++ = '"';
                    break;
                case u'\\':
                    *p++ = '\\', *p++ = '\\';
                    break;
                case u'\b':
                    *p++ = '\\', *p++ = 'b';
                    break;
                case u'\f':
                    *p++ = '\\', *p++ = 'f';
                    break;
                case u'\n':
                    *p++ = '\\', *p++ = 'n';
                    break;
                case u'\r':
                    *p++ = '\\', *p++ = 'r';
                    break;
                case u'\t':
                    *p++ = '\\', *p++ = 't';
                    break;
                default:
                    *p++ = '\\', *p++ = 'u', *p++ = '0', *p++ = '0';
                    *p++ = kHex[c >> 4];
                    *p++ = kHex[c & 0xF];
            }
        }
        return p;
    }

    static std::string isoDate(OleDate date) {
        auto text = formatIsoDate(date);
        if (!text)
            throw std::range_error("a date value lies outside 0100-01-01 to 9999-12-31");
        return std::move(*text);
    }

    std::ostream& m_out;
    const std::size_t m_capacity;
    const std::size_t m_textPiece;  // code units of text escaped at a time, with a pair's second
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_used = 0;
};

// What would stop the output halfway, raised before the first byte.
void checkWritable(const HostDictionary& dictionary) {
    forEachTextKeyed(dictionary, [](TextView, const Variant& value) {
        if (value.is(VarType::Date) && !formatIsoDate(value.date()))
            throw std::range_error("a date value lies outside 0100-01-01 to 9999-12-31");
    });
}

// dump(2) of a value nested down: each of its own line breaks gains the indent.
void nested(JsonStream& out, const nlohmann::ordered_json& value, std::string_view indent) {
    const std::string text = value.dump(2);
    std::string_view rest = text;
    for (auto lineBreak = rest.find('\n'); lineBreak != std::string_view::npos;
         lineBreak = rest.find('\n')) {
        out.raw(rest.substr(0, lineBreak + 1));
        out.raw(indent);
        rest.remove_prefix(lineBreak + 1);
    }
    out.raw(rest);
}

}  // namespace

void writeResultJson(std::ostream& out, const nlohmann::ordered_json& transcript,
                     const HostDictionary& dictionary) {
    writeResultJson(
        out, transcript.size(), [&](std::size_t i) { return transcript.at(i); }, dictionary);
}

void writeResultJson(std::ostream& out, std::size_t count,
                     const std::function<nlohmann::ordered_json(std::size_t)>& entry,
                     const HostDictionary& dictionary) {
    checkWritable(dictionary);
    JsonStream json(out, std::size_t{64} * 1024);
    json.raw("{\n  \"transcript\": [");
    for (std::size_t i = 0; i < count; ++i) {
        json.raw(i == 0 ? "\n    " : ",\n    ");
        nested(json, entry(i), "    ");
    }
    json.raw(count == 0 ? "]" : "\n  ]");
    json.raw(",\n  \"dictionary\": [");
    bool first = true;
    forEachTextKeyed(dictionary, [&](TextView key, const Variant& value) {
        json.item(first, key, value);
        first = false;
    });
    json.raw(first ? "]\n}\n" : "\n  ]\n}\n");
}

std::string valueJsonText(const Variant& value) {
    std::ostringstream out;
    {
        JsonStream json(out, 256);
        json.value(value);
    }
    return std::move(out).str();
}

}  // namespace kelvarin::cli
