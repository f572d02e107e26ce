// Works on the raw bytes because libxml2 keeps no copy of lines it has already parsed.
#include "adapters/libxml2/SourceText.h"

#include <libxml/encoding.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "adapters/libxml2/SecureParse.h"

namespace kelvarin::libxml2 {
namespace {

// Cuts one line of text out of undecoded document bytes and turns it into Text. The decoder name
// is first reduced to a form, which decides whether the bytes are scanned in units of one byte or
// two. From the offset the scan walks outwards both ways to a line break or to the reach limit,
// and a byte order mark at the start is dropped. UTF-8 and UTF-16 lines are then converted here,
// while other encodings go through a fresh libxml2 decoder.
enum class Form { Utf8, Utf16LE, Utf16BE, Other };

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower is undefined for negative values other than EOF, so a plain char must become
        // unsigned first.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

Form formOf(std::string_view encoding) {
    if (encoding.empty() || equalsIgnoringCase(encoding, "UTF-8"))
        return Form::Utf8;
    if (equalsIgnoringCase(encoding, "UTF-16BE"))
        return Form::Utf16BE;
    // A bare "UTF-16" decoder reads little-endian unless a byte order mark said otherwise.
    if (equalsIgnoringCase(encoding, "UTF-16LE") || equalsIgnoringCase(encoding, "UTF-16")) {
        return Form::Utf16LE;
    }
    return Form::Other;
}

// A view of the input as code units of one or two bytes. It owns nothing, and an index must be
// below count().
struct Units {
    std::string_view bytes;
    std::size_t width;
    bool bigEndian;

    // A trailing odd byte makes no unit: 5 bytes at width 2 count as 2.
    std::size_t count() const { return bytes.size() / width; }
    char16_t at(std::size_t i) const {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + i * width;
        if (width == 1)
            return p[0];
        // The bytes 00 41 give 0x0041 when big-endian and 0x4100 when little-endian.
        return static_cast<char16_t>(bigEndian ? (p[0] << 8) | p[1] : (p[1] << 8) | p[0]);
    }
    // A NUL ends the text too: it is never shown, and many message boxes would stop there.
    bool isBreak(std::size_t i) const { return at(i) == u'\n' || at(i) == u'\r' || at(i) == u'\0'; }
};

bool isUtf8Continuation(std::string_view bytes, std::size_t i) {
    // Continuation bytes have the top bits 10, so A9 in C3 A9 matches and C3 does not. The end of
    // the input counts as no continuation, which stops the loops that call this.
    return i < bytes.size() && (static_cast<unsigned char>(bytes[i]) & 0xC0) == 0x80;
}

struct FreeBuffer {
    void operator()(xmlBuffer* buffer) const noexcept { xmlBufferFree(buffer); }
};
using BufferPtr = std::unique_ptr<xmlBuffer, FreeBuffer>;

// A fresh decoder, so no state from the parse carries over; what converts before a bad byte stays.
Text decodeWithLibxml2(std::string_view bytes, std::string_view encoding) {
    const QuietGenericErrors quiet;
    // The view need not end in a NUL, so a string copy supplies the one that the C function needs.
    xmlCharEncodingHandlerPtr handler = xmlFindCharEncodingHandler(std::string(encoding).c_str());
    if (handler == nullptr)
        return fromUtf8(bytes);
    BufferPtr in(xmlBufferCreateSize(bytes.size() + 1));
    // One input byte can become three in UTF-8, as the euro sign of windows-1252 does; 100 bytes
    // get room for 316.
    BufferPtr out(xmlBufferCreateSize(bytes.size() * 3 + 16));
    Text text;
    if (in && out &&
        xmlBufferAdd(in.get(), reinterpret_cast<const xmlChar*>(bytes.data()),
                     static_cast<int>(bytes.size())) == 0) {
        xmlCharEncInFunc(handler, out.get(), in.get());
        text = fromUtf8(std::string_view(reinterpret_cast<const char*>(xmlBufferContent(out.get())),
                                         static_cast<std::size_t>(xmlBufferLength(out.get()))));
    }
    xmlCharEncCloseFunc(handler);
    return text;
}

}  // namespace

Text sourceLineText(std::string_view bytes, std::size_t offset, std::string_view encoding) {
    const Form form = formOf(encoding);
    const bool wide = form == Form::Utf16LE || form == Form::Utf16BE;
    const Units units{bytes, wide ? 2u : 1u, form == Form::Utf16BE};
    // An offset past the end is pulled back to the end. In UTF-16 an offset inside a unit rounds
    // down to it, so byte 101 belongs to unit 50.
    const std::size_t at = std::min(offset, bytes.size()) / units.width;
    const std::size_t reach = kSourceTextReach / units.width;

    std::size_t begin = at;
    // The unit before begin is tested, so begin stops just after the previous break.
    while (begin > 0 && at - begin < reach && !units.isBreak(begin - 1))
        --begin;
    std::size_t end = at;
    while (end < units.count() && end - at < reach && !units.isBreak(end))
        ++end;
    // A single byte never equals 0xFEFF, so this drops only a UTF-16 mark. The test of end keeps
    // at(0) from reading an empty input.
    if (begin == 0 && end > 0 && units.at(0) == 0xFEFF)
        begin = 1;

    std::string_view line = bytes.substr(begin * units.width, (end - begin) * units.width);
    switch (form) {
        case Form::Utf8: {
            std::size_t first = 0;
            if (begin == 0 && line.starts_with("\xEF\xBB\xBF"))
                first = 3;
            // A clipped line may start or end inside a character; drop the fragments.
            while (isUtf8Continuation(line, first))
                ++first;
            std::size_t last = line.size();
            // This looks in the whole input at the byte just after the kept text. If that
            // continues a character, last moves back until the character's lead byte is left out
            // too.
            while (last > first && isUtf8Continuation(bytes, begin + last))
                --last;
            return fromUtf8(line.substr(first, last - first));
        }
        case Form::Utf16LE:
        case Form::Utf16BE: {
            Text text;
            text.reserve(end - begin);
            for (std::size_t i = begin; i < end; ++i)
                text.push_back(units.at(i));
            return text;
        }
        case Form::Other:
            break;
    }
    return decodeWithLibxml2(line, encoding);
}

}  // namespace kelvarin::libxml2
