// The fields of a parse error at a known position, across encodings and line endings.
#include <libxml/xmlerror.h>

#include "tests/adapters/libxml2/DocumentFiles.h"

namespace kelvarin::libxml2 {
namespace {

// Prepends the FF FE byte order mark, then writes each unit low byte first, so é (U+00E9) becomes
// E9 00. Unit n of the text therefore starts at byte 2 + 2n, which is where the filepos values of
// the UTF-16LE rows come from.
std::string utf16le(std::u16string_view text) {
    std::string out = "\xFF\xFE";
    for (const char16_t unit : text) {
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>(unit >> 8);
    }
    return out;
}

// Writes the high byte first and no mark, so the encoding has to be recognised from the bytes of
// the XML declaration. Unit n starts at byte 2n here: 26 units before the stray byte give filepos
// 52.
std::string utf16beWithoutMark(std::u16string_view text) {
    std::string out;
    for (const char16_t unit : text) {
        out += static_cast<char>(unit >> 8);
        out += static_cast<char>(unit & 0xFF);
    }
    return out;
}

// Shared by the rows that embed a NUL, whatever the encoding of the document.
constexpr const char16_t* kNul = u"Char 0x0 is not allowed anywhere in a document";
// Expected when one byte is left over after the last whole two-byte unit.
constexpr const char16_t* kCutUtf16 =
    u"Input is not proper UTF-16: the document ends inside a character (1 of its 2 bytes)";

using ParseErrorFields = DocumentFiles;

// Each row breaks a document at a known place and checks all the fields of the error. When a
// document has two faults, the row expects the one that comes first in the text.
TEST_F(ParseErrorFields, PointAtTheFirstError) {
    const struct {
        const char* name;
        // A std::string because some rows contain NUL bytes. Those rows pass an explicit length,
        // since building from a plain literal would stop at the first NUL.
        std::string bytes;
        int32_t code;
        Text reason;
        int32_t line;
        // Counts characters from 1. For a mismatched end tag it is the column just past the tag: "
        // <b>text</c>" has 13 characters, so 14. For a NUL it is the column of the NUL itself.
        int32_t linepos;
        int32_t filepos;
        // The source line decoded to text, so the windows-1252 bytes 80 93 E9 are expected as €“é.
        // In the NUL rows it ends just before the NUL.
        Text srcText;
    } rows[] = {
        {"end tag mismatch, ASCII", "<a>\n  <b>text</c>\n</a>", XML_ERR_TAG_NAME_MISMATCH,
         u"Opening and ending tag mismatch: b line 2 and c", 2, 14, 17, u"  <b>text</c>"},
        {"columns count characters, filepos bytes",
         "<a>\n  <b>\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9</c>\n</a>", XML_ERR_TAG_NAME_MISMATCH,
         u"Opening and ending tag mismatch: b line 2 and c", 2, 14, 21, u"  <b>éééé</c>"},
        {"CR LF line ends", "<a>\r\n  <b>text</c>\r\n</a>", XML_ERR_TAG_NAME_MISMATCH,
         u"Opening and ending tag mismatch: b line 2 and c", 2, 14, 18, u"  <b>text</c>"},
        {"first line after a UTF-8 byte order mark", "\xEF\xBB\xBF<a></b>",
         XML_ERR_TAG_NAME_MISMATCH, u"Opening and ending tag mismatch: a line 1 and b", 1, 8, 10,
         u"<a></b>"},
        {"windows-1252 source line decoded",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<r a=\"\x80\x93\xE9\">\n</x>",
         XML_ERR_TAG_NAME_MISMATCH, u"Opening and ending tag mismatch: r line 2 and x", 3, 5, 62,
         u"</x>"},
        {"windows-1252 error on a line with special characters",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<r a=\"\x80\x93\xE9\"></x>",
         XML_ERR_TAG_NAME_MISMATCH, u"Opening and ending tag mismatch: r line 2 and x", 2, 16, 61,
         u"<r a=\"€“é\"></x>"},
        {"UTF-16LE with byte order mark", utf16le(u"<r>\n <b>é</c></r>"), XML_ERR_TAG_NAME_MISMATCH,
         u"Opening and ending tag mismatch: b line 2 and c", 2, 10, 28, u" <b>é</c></r>"},
        {"DOCTYPE refused where it stands",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e \"x\">]>\n<r/>", XML_ERR_USER_STOP,
         u"DTD is prohibited: the document has a DOCTYPE declaration", 2, 13, 34,
         u"<!DOCTYPE r [<!ENTITY e \"x\">]>"},
        {"premature end on the last line", "<a>\n<b/>", XML_ERR_TAG_NOT_FINISHED,
         u"Premature end of data in tag a line 1", 2, 5, 8, u"<b/>"},
        {"NUL after a whole document", std::string("<a>\n</a>\0<<< &&&", 17), XML_ERR_INVALID_CHAR,
         kNul, 2, 5, 8, u"</a>"},
        {"NUL between elements", std::string("<a>\n \0<b/></a>", 14), XML_ERR_INVALID_CHAR, kNul, 2,
         2, 5, u" "},
        {"NUL in an attribute after UTF-8", std::string("<a b=\"\xC3\xA9\0\"/>", 10),
         XML_ERR_INVALID_CHAR, kNul, 1, 8, 8, u"<a b=\"é"},
        {"NUL first", std::string("\0<a/>", 5), XML_ERR_INVALID_CHAR, kNul, 1, 1, 0, u""},
        {"NUL in UTF-16", utf16le(std::u16string(u"<r>\n<b>\0</b></r>", 16)), XML_ERR_INVALID_CHAR,
         kNul, 2, 4, 16, u"<b>"},
        {"UTF-16LE ending in a stray byte", utf16le(u"<r>\n<b/></r>") + "x", XML_ERR_INVALID_CHAR,
         kCutUtf16, 2, 9, 26, u"<b/></r>"},
        {"UTF-16BE without byte order mark ending in a stray byte",
         utf16beWithoutMark(u"<?xml version=\"1.0\"?>\n<r/>") + "x", XML_ERR_INVALID_CHAR,
         kCutUtf16, 2, 5, 52, u"<r/>"},
        {"an error before a stray byte comes first", utf16le(u"<a></b>") + "x",
         XML_ERR_TAG_NAME_MISMATCH, u"Opening and ending tag mismatch: a line 1 and b", 1, 8, 16,
         u"<a></b>"},
        {"an error before a NUL comes first", std::string("<a></b> \0", 9),
         XML_ERR_TAG_NAME_MISMATCH, u"Opening and ending tag mismatch: a line 1 and b", 1, 8, 7,
         u"<a></b> "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto path = write("bad.pds", row.bytes);
        auto doc = newDocument();
        const XmlLoadResult result = doc->load(textOf(path));
        // The DOCTYPE row is the one that uses XML_ERR_USER_STOP: the document is turned down by
        // policy and not for bad syntax, hence the separate status.
        EXPECT_EQ(result.status, row.code == XML_ERR_USER_STOP ? XmlLoadStatus::Refused
                                                               : XmlLoadStatus::NotWellFormed);
        // Points into result, so it must not be used after this iteration.
        const XmlParseError* error = &result.error;
        EXPECT_EQ(error->errorCode, row.code);
        EXPECT_EQ(error->reason, row.reason);
        EXPECT_EQ(error->line, row.line);
        EXPECT_EQ(error->linepos, row.linepos);
        EXPECT_EQ(error->filepos, row.filepos);
        EXPECT_EQ(error->srcText, row.srcText);
        EXPECT_EQ(error->url, urlOf(path));
    }
}

// The document is a single line of 10,011 characters with the mismatched tag near its middle, so
// quoting the whole line or just its start would fail the checks.
TEST_F(ParseErrorFields, ALongLineIsClippedAroundTheError) {
    const std::string before(5'000, 'x');
    const std::string after(5'000, 'y');
    auto doc = newDocument();
    const XmlLoadResult result =
        doc->load(textOf(write("long.pds", "<a>" + before + "</b>" + after + "</a>")));
    ASSERT_FALSE(result.loaded());
    const XmlParseError* error = &result.error;
    EXPECT_EQ(error->line, 1);
    // Converted to UTF-8 so that the size limit below counts bytes and a failure can print the
    // text.
    const std::string src = toUtf8(error->srcText);
    EXPECT_LE(src.size(), 1024u);
    // One character on either side of the tag proves that the clipped text surrounds the error and
    // does not stop at it.
    EXPECT_NE(src.find("x</b>y"), std::string::npos) << src;
}

// With 6,000 bytes of three-byte characters on each side of the error, a limit counted in bytes
// can cut through a character at either end of the clipped text.
TEST_F(ParseErrorFields, AClippedUtf8LineDropsBrokenCharacters) {
    std::string multibyte;
    for (int i = 0; i < 2'000; ++i)
        multibyte += "\xE2\x82\xAC";  // three bytes each
    auto doc = newDocument();
    const XmlLoadResult result =
        doc->load(textOf(write("euro.pds", "<a>" + multibyte + "</b>" + multibyte + "</a>")));
    ASSERT_FALSE(result.loaded());
    const XmlParseError* error = &result.error;
    // U+FFFD is the replacement character that decoding puts in place of a broken sequence.
    // Finding one would mean that half a character was kept at a cut.
    EXPECT_EQ(error->srcText.find(u'\uFFFD'), Text::npos);
    // The characters next to the error must survive whole; only those broken at the cuts may go.
    EXPECT_NE(error->srcText.find(u"€</b>€"), Text::npos);
}

}  // namespace
}  // namespace kelvarin::libxml2
