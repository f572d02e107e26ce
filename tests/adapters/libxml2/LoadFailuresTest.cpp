// Malformed and hostile inputs: each ends as a failed load with a clear error, never a crash,
// a hang, an expanded entity or a read outside the file.
#include <fcntl.h>
#include <libxml/xmlerror.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "adapters/libxml2/DocumentFile.h"
#include "adapters/libxml2/Libxml2Document.h"
#include "tests/adapters/libxml2/DocumentFiles.h"

namespace kelvarin::libxml2 {
namespace {

namespace fs = std::filesystem;

// Feeds the loader inputs that must fail and checks the status, error code, reason and URL it
// reports, and that no root element remains after them. The main test is a table whose rows pair a
// function that creates the input with the expected error; its loop runs that function, loads the
// path and compares. Further tests load content just within and just beyond each length limit, and
// cover encoding faults, file permissions and the form of the URL. The helpers at the top generate
// the larger inputs.
std::string nested(int depth) {
    std::string xml;
    for (int i = 0; i < depth; ++i)
        xml += "<e>";
    for (int i = 0; i < depth; ++i)
        xml += "</e>";
    return xml;
}

// Text runs broken by character references, which the parser hands on piece by piece.
std::string hugeTextNode() {
    // A chunk takes 205 bytes in the file but holds 201 characters, as &#65; stands for one. The
    // loop stops after 50,244 chunks, which is 10,099,044 characters: over the limit of
    // 10,000,000, although no unbroken run is longer than 200.
    std::string chunk(200, 'x');
    chunk += "&#65;";
    std::string xml = "<r>";
    while (xml.size() < 10'300'000)
        xml += chunk;
    return xml + "</r>";
}

// A marker that is written only to secret.txt, so finding it in an error would prove that the file
// had been read.
constexpr std::string_view kSecret = "kelvarin-secret-content";

using MakeInput = std::function<Text(const fs::path& folder)>;

using enum XmlLoadStatus;

// One bad input and the error it must give. The code is a libxml2 error number, and reasonPart
// need only occur somewhere in the reported reason.
struct Row {
    const char* name;
    MakeInput make;  // creates the input in the test's folder and gives the path to load
    XmlLoadStatus status;
    int32_t code;
    std::string_view reasonPart;
};

Text writeInput(const fs::path& folder, std::string_view bytes) {
    const fs::path path = folder / "input.xml";
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before its path is returned.
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return fromUtf8(path.string());
}

MakeInput bytes(std::string content) {
    // The content is captured by value, because the function runs later, in the loop, when the
    // argument no longer exists.
    return [content](const fs::path& folder) { return writeInput(folder, content); };
}

using LoadFailures = DocumentFiles;

TEST_F(LoadFailures, EveryBadInputFailsWithItsOwnError) {
    // The path is needed while the table is built, since two rows put it into their DOCTYPE. The
    // file must really exist, or those rows would prove nothing about it being read.
    const std::string secretFile = (root / "secret.txt").string();
    write("secret.txt", kSecret);
    // The two binary rows pass their lengths, 18 and 24, because a string made from the literal
    // alone would end at its first NUL byte.
    const Row rows[] = {
        {"empty file", bytes(""), NotWellFormed, XML_ERR_DOCUMENT_EMPTY, "Document is empty"},
        {"text file", bytes("This is not XML.\nJust words.\n"), NotWellFormed,
         XML_ERR_DOCUMENT_EMPTY, "Start tag expected, '<' not found"},
        {"binary garbage", bytes(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18)),
         NotWellFormed, XML_ERR_DOCUMENT_EMPTY, "Start tag expected"},
        {"gzip-compressed document (not decompressed)",
         bytes(std::string(
             "\x1f\x8b\x08\0\0\0\0\0\0\x03\xb3\x49\xd4\xb7\x03\0\xd4\x1c\xd1\x01\x04\0\0\0", 24)),
         NotWellFormed, XML_ERR_DOCUMENT_EMPTY, "Start tag expected"},
        {"folder",
         [](const fs::path& folder) {
             // The input has a name of its own, so it can stay in the folder until the test ends
             // without getting in the way of other rows.
             fs::create_directory(folder / "folder.pds");
             return fromUtf8((folder / "folder.pds").string());
         },
         FileUnreadable, XML_IO_EISDIR, "Cannot read the file: Is a directory."},
        {"missing file",
         [](const fs::path& folder) { return fromUtf8((folder / "absent.pds").string()); },
         FileUnreadable, XML_IO_ENOENT, "Cannot open the file: No such file or directory."},
        {"named pipe (no writer, must not block)",
         [](const fs::path& folder) {
             // Nothing opens the pipe for writing, so a plain blocking open for reading would wait
             // forever and hang the test.
             EXPECT_EQ(::mkfifo((folder / "pipe.pds").c_str(), 0600), 0);
             return fromUtf8((folder / "pipe.pds").string());
         },
         FileUnreadable, XML_IO_UNKNOWN, "Cannot read the file: it is not a regular file."},
        {"path with a NUL character",
         [](const fs::path& folder) {
             // The file before the NUL exists and is well-formed. If the path were cut at the NUL,
             // the load would succeed, and this row would notice.
             writeInput(folder, "<r/>");
             return fromUtf8((folder / "input.xml").string()) + u'\0' + u"tail";
         },
         FileUnreadable, XML_IO_EINVAL, "Cannot open the file: Invalid argument."},
        {"file over the size limit (sparse)",
         [](const fs::path& folder) {
             const Text path = writeInput(folder, "<r/>");
             // Growing the file by resizing avoids writing 256 MB of data. One byte over the limit
             // is enough, and the expected reason shows both numbers.
             fs::resize_file(folder / "input.xml", kMaxDocumentBytes + 1);
             return path;
         },
         LimitExceeded, XML_IO_EFBIG,
         "The file is too large: 268435457 bytes, the limit is 268435456 bytes."},
        {"billion laughs",
         bytes("<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n <!ENTITY lol \"lol\">\n"
               " <!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
               " <!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n"
               " <!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">\n"
               "]>\n<lolz>&lol4;</lolz>\n"),
         Refused, XML_ERR_USER_STOP, "DTD is prohibited"},
        {"quadratic entity blow-up",
         bytes("<!DOCTYPE r [<!ENTITY a \"" + std::string(50'000, 'a') + "\">]>\n<r>" +
               [] {
                   std::string refs;
                   // Expanded, 2,000 references to a 50,000-character entity would make
                   // 100,000,000 characters out of a document of about 56,000 bytes. The expected
                   // error is the one for the DOCTYPE, so the references must not be what stops
                   // the load.
                   for (int i = 0; i < 2'000; ++i)
                       refs += "&a;";
                   return refs;
               }() +
               "</r>"),
         Refused, XML_ERR_USER_STOP, "DTD is prohibited"},
        {"external entity naming a local file",
         bytes("<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + secretFile +
               "\">]>\n<r a=\"&x;\">&x;</r>"),
         Refused, XML_ERR_USER_STOP, "DTD is prohibited"},
        {"external DTD subset", bytes("<!DOCTYPE r SYSTEM \"" + secretFile + "\">\n<r/>"), Refused,
         XML_ERR_USER_STOP, "DTD is prohibited"},
        {"DOCTYPE without declarations", bytes("<!DOCTYPE QORPACKAGE>\n<QORPACKAGE/>"), Refused,
         XML_ERR_USER_STOP, "DTD is prohibited: the document has a DOCTYPE declaration"},
        {"nesting of 257 elements", bytes(nested(257)), LimitExceeded, XML_ERR_INTERNAL_ERROR,
         "Excessive depth in document: more than 256 nested elements"},
        {"nesting of 100000 elements", bytes(nested(100'000)), LimitExceeded,
         XML_ERR_INTERNAL_ERROR, "Excessive depth in document"},
        {"20 MB attribute", bytes("<r a=\"" + std::string(20'000'000, 'v') + "\"/>"), LimitExceeded,
         XML_ERR_INTERNAL_ERROR,
         "Excessive length in document: an attribute value of more than 10,000,000 bytes"},
        {"text node over the limit, broken by references", bytes(hugeTextNode()), LimitExceeded,
         XML_ERR_INTERNAL_ERROR, "Excessive length in document: a text of more than 10,000,000"},
        {"undeclared prefix (libxml2 still returns a tree)", bytes("<p:QORPACKAGE/>"),
         NotWellFormed, XML_NS_ERR_UNDEFINED_NAMESPACE,
         "Namespace prefix p on QORPACKAGE is not defined"},
        {"unsupported encoding", bytes("<?xml version=\"1.0\" encoding=\"x-bogus-42\"?><r/>"),
         NotWellFormed, XML_ERR_UNSUPPORTED_ENCODING, "Unsupported encoding x-bogus-42"},
        {"xml:id that is not a name", bytes("<r xml:id=\"1 2\"/>"), NotWellFormed,
         XML_DTD_XMLID_VALUE, "xml:id : attribute value 1 2 is not an NCName"},
        {"xml:id given twice", bytes("<r xml:id=\"a\"><e xml:id=\"a\"/></r>"), NotWellFormed,
         XML_DTD_ID_REDEFINED, "ID a already defined"},
        {"attribute twice in one namespace",
         bytes("<r xmlns:p=\"urn:x\" xmlns:q=\"urn:x\" p:a=\"1\" q:a=\"2\"/>"), NotWellFormed,
         XML_NS_ERR_ATTRIBUTE_REDEFINED, "Namespaced Attribute a in 'urn:x' redefined"},
        {"undefined entity with a long name (the reason keeps its start)",
         bytes("<r>&" + std::string(40'000, 'n') + ";</r>"), NotWellFormed,
         XML_ERR_UNDECLARED_ENTITY, "Entity 'nnnnnnnn"},
        {"end tag mismatch", bytes("<a><b></a>"), NotWellFormed, XML_ERR_TAG_NAME_MISMATCH,
         "Opening and ending tag mismatch: b line 1 and a"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The input is created here, just before its load, and not while the table is built;
        // several rows use the same input.xml and would overwrite one another.
        const Text path = row.make(root);
        auto doc = newDocument();
        const XmlLoadResult result = doc->load(path);
        EXPECT_EQ(result.status, row.status);
        // This holds even for the undeclared prefix, where libxml2 itself still returns a tree.
        EXPECT_FALSE(doc->documentElement());
        const XmlParseError* error = &result.error;
        EXPECT_EQ(error->errorCode, row.code);
        EXPECT_NE(toUtf8(error->reason).find(row.reasonPart), std::string::npos)
            << toUtf8(error->reason);
        // Messages from libxml2 usually end in a newline, which must not reach the reported
        // reason.
        EXPECT_NE(error->reason.back(), u'\n');
        EXPECT_LE(error->reason.size(), kMaxReasonBytes);
        // Searching backwards from position 0 can only match at the start, so this tests that the
        // URL begins with the test's folder.
        EXPECT_EQ(toUtf8(error->url).rfind("file://" + root.string() + "/", 0), 0u)
            << toUtf8(error->url);
        for (const Text* field : {&error->reason, &error->srcText}) {
            EXPECT_EQ(toUtf8(*field).find(kSecret), std::string::npos);
        }
        // Rows that created no input.xml are fine here, because removing a missing path is not an
        // error.
        fs::remove_all(root / "input.xml");
    }
}

// As many whole units as fit in bytes.
std::string repeated(std::string_view unit, std::size_t bytes) {
    // The division rounds down: 50,000 bytes of a three-byte character give 16,666 characters, or
    // 49,998 bytes. The unit must not be empty, and bytes must leave room for at least one, since
    // the text starts with one.
    const std::size_t count = bytes / unit.size();
    std::string text(unit);
    text.reserve(count * unit.size());
    // Doubling keeps the number of appends small for millions of bytes. For ten bytes of "x" the
    // text grows 1, 2, 4, 8, and the last append adds the remaining 2. What remains is a multiple
    // of the unit, so no character is split.
    while (text.size() * 2 <= count * unit.size())
        text += text;
    text.append(text.data(), count * unit.size() - text.size());
    return text;
}

// Each limit with content of exactly its size and of one character more, in ASCII and in
// characters of two and three bytes; where a piece stands in the file makes no difference.
TEST_F(LoadFailures, EachLengthLimitHoldsAtItsEdgeWhateverTheCharacters) {
    constexpr std::size_t kValue = 10'000'000;
    constexpr std::size_t kName = 50'000;
    const auto inAttribute = [](const std::string& value) { return "<r a=\"" + value + "\"/>"; };
    const auto inText = [](const std::string& text) { return "<r>" + text + "</r>"; };
    const auto asName = [](const std::string& name) { return "<" + name + "/>"; };
    const auto asAttributeName = [](const std::string& name) { return "<r " + name + "=\"1\"/>"; };
    const auto inComment = [](const std::string& text) { return "<r><!--" + text + "--></r>"; };
    const auto inInstruction = [](const std::string& text) { return "<r><?pi " + text + "?></r>"; };
    const auto inCdata = [](const std::string& text) { return "<r><![CDATA[" + text + "]]></r>"; };
    // The limits count bytes, so a two-byte character reaches them with half as many characters.
    // For three-byte characters the row uses 49,998, the largest multiple of three within 50,000;
    // one character more gives 50,001 bytes and is over.
    const struct {
        const char* name;
        std::function<std::string(const std::string&)> document;
        std::string_view unit;
        std::size_t limit;
        std::string_view reason;
    } rows[] = {
        {"attribute value, ASCII", inAttribute, "x", kValue, "an attribute value of more than"},
        {"attribute value, two-byte characters", inAttribute, "\xC3\xA9", kValue,
         "an attribute value of more than"},
        {"text, ASCII", inText, "x", kValue, "a text of more than"},
        {"text, two-byte characters", inText, "\xC3\xA9", kValue, "a text of more than"},
        {"CDATA section", inCdata, "x", kValue, "a text of more than"},
        {"white space", inText, " ", kValue, "a text of more than"},
        {"comment", inComment, "x", kValue, "a comment of more than"},
        {"processing instruction", inInstruction, "x", kValue,
         "a processing instruction of more than"},
        {"element name, ASCII", asName, "n", kName, "a name of more than 50,000 bytes"},
        {"element name, two-byte characters", asName, "\xC3\xA9", kName, "a name of more than"},
        {"attribute name, three-byte characters", asAttributeName, "\xE2\x82\xAC", kName - 2,
         "a name of more than"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string inside = repeated(row.unit, row.limit);
        // Confirms that the content is as close to the limit as whole characters allow; otherwise
        // the load below would not test the edge.
        ASSERT_LE(row.limit - inside.size(), row.unit.size() - 1);
        auto doc = newDocument();
        const XmlLoadResult fits = doc->load(textOf(write("fits.xml", row.document(inside))));
        EXPECT_TRUE(fits.loaded()) << toUtf8(fits.error.reason);

        // Exactly one more character: 10,000,001 bytes in ASCII, 10,000,002 with two-byte
        // characters.
        const std::string beyond = repeated(row.unit, row.limit + row.unit.size());
        ASSERT_GT(beyond.size(), row.limit);
        const XmlLoadResult over = doc->load(textOf(write("over.xml", row.document(beyond))));
        EXPECT_EQ(over.status, XmlLoadStatus::LimitExceeded);
        EXPECT_EQ(over.error.errorCode, XML_ERR_INTERNAL_ERROR);
        // The status and code are the same for each row, so only the reason shows that the
        // intended limit was the one hit.
        EXPECT_NE(toUtf8(over.error.reason).find(row.reason), std::string::npos)
            << toUtf8(over.error.reason);
    }
}

// References count as the characters they stand for, and a long value far into a large file
// loads as it does at the start.
TEST_F(LoadFailures, LengthsCountWhatTheValueHoldsAnywhereInTheFile) {
    constexpr std::size_t kValue = 10'000'000;
    auto doc = newDocument();
    const auto withValue = [](const std::string& value) { return "<r a=\"" + value + "\"/>"; };
    // In the file this value takes 10,000,004 bytes, but it holds exactly 10,000,000 characters
    // once &amp; is decoded, so it must load. The extra x in the next load takes it over.
    const std::string referenced = std::string(kValue - 1, 'x') + "&amp;";
    EXPECT_TRUE(doc->load(textOf(write("refs.xml", withValue(referenced)))).loaded());
    EXPECT_EQ(doc->load(textOf(write("refs-over.xml", withValue(referenced + "x")))).status,
              XmlLoadStatus::LimitExceeded);

    // Few elements before it, so the test stays quick: what counts is the 12 MB.
    const std::string filler = "<e>" + std::string(9'990, 'f') + "</e>\n";
    std::string late = "<r>";
    // The loop ends after 1,201 elements. Their texts add up to more than 10,000,000 bytes, but
    // each holds only 9,990, so the limit must apply to each text and not to their sum. The
    // element appended after them then begins beyond 12,000,000 bytes.
    while (late.size() < 12'000'000)
        late += filler;
    late +=
        "<e a=\"" + repeated("\xC3\xA9", 200'000) + "\">" + std::string(300'000, 't') + "</e></r>";
    const XmlLoadResult loaded = doc->load(textOf(write("late.xml", late)));
    EXPECT_TRUE(loaded.loaded()) << toUtf8(loaded.error.reason);
}

TEST_F(LoadFailures, EncodingFaultsAreReportedNotPrinted) {
    // The escape sequence switches to a two-byte character set, in which the bytes FF FF are not
    // valid, so the fault arises during decoding.
    const fs::path path = write(
        "jis.pds", "<?xml version=\"1.0\" encoding=\"ISO-2022-JP\"?>\n<r a=\"\x1b$B\xff\xff\"/>");
    auto doc = newDocument();
    ::testing::internal::CaptureStderr();
    const XmlLoadResult result = doc->load(textOf(path));
    // Reading the captured output also ends the capture, so this comes straight after the load and
    // before the checks.
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.status, NotWellFormed);
    EXPECT_NE(result.error.reason, u"");
    EXPECT_EQ(printed, "");
}

TEST_F(LoadFailures, AnUnreadableFileIsRefused) {
    const fs::path path = write("locked.pds", "<QORPACKAGE/>");
    fs::permissions(path, fs::perms::none);
    // The superuser can open the file in spite of its mode. The probe finds that out by trying,
    // and the test is then skipped, because the load would succeed as well.
    const int probe = ::open(path.c_str(), O_RDONLY);
    if (probe >= 0) {
        ::close(probe);
        GTEST_SKIP() << "file permissions are not enforced for this user (root); the missing-file "
                        "row covers open failures";
    }
    auto doc = newDocument();
    const XmlLoadResult result = doc->load(textOf(path));
    EXPECT_EQ(result.status, FileUnreadable);
    const XmlParseError* error = &result.error;
    EXPECT_EQ(error->errorCode, XML_IO_EACCES);
    EXPECT_EQ(error->reason, u"Cannot open the file: Permission denied.");
    EXPECT_EQ(error->url, urlOf(path));
}

TEST_F(LoadFailures, FileFaultsCarryOnlyTheCodeReasonAndUrl) {
    auto doc = newDocument();
    // The file is never created, so opening it fails before any parsing and the positions stay
    // zero. The name is chosen for its escapes: space, percent sign and # become %20, %25 and %23,
    // and é becomes its two UTF-8 bytes, %C3%A9. The URL is written out below because urlOf does
    // no escaping.
    const fs::path path = root / "a b%#é.pds";
    const XmlLoadResult result = doc->load(textOf(path));
    EXPECT_EQ(result.status, FileUnreadable);
    const XmlParseError* error = &result.error;
    EXPECT_EQ(error->line, 0);
    EXPECT_EQ(error->linepos, 0);
    EXPECT_EQ(error->filepos, 0);
    EXPECT_EQ(error->srcText, u"");
    EXPECT_EQ(error->url, u"file://" + textOf(root) + u"/a%20b%25%23%C3%A9.pds");
}

TEST_F(LoadFailures, ARelativePathReportsAnAbsoluteUrl) {
    auto doc = newDocument();
    // The folder no-such-dir does not exist, yet the URL must have it and the ".." removed and
    // start from the current folder.
    const XmlLoadResult result = doc->load(u"no-such-dir/../absent.pds");
    EXPECT_EQ(result.status, FileUnreadable);
    EXPECT_EQ(result.error.url, u"file://" + textOf(fs::current_path()) + u"/absent.pds");
}

}  // namespace
}  // namespace kelvarin::libxml2
