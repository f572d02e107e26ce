// The document limits of the package format on the platform's own reader (libxml2 natively,
// MSXML under Wine): each piece of exactly the limit loads, one byte or level more ends the
// import with the XML parse error and nothing loaded.
#include <filesystem>
#include <functional>

#include "platform/XmlLimits.h"
#include "tests/pds/PdsTesting.h"

namespace kelvarin::test {
namespace {

namespace fs = std::filesystem;

// An ignored object beside the function holds each piece, so a package within every limit
// loads the function.
std::string withNote(std::string_view note) {
    return package(function("F", simpleBody()) + "<QOROBJECT TYPE=\"Note\">" + std::string(note) +
                   "</QOROBJECT>\n");
}

// The note's content nests to depth levels in all (QORPACKAGE and QOROBJECT are levels 1, 2).
std::string nestedTo(int depth) {
    std::string note;
    for (int level = 3; level <= depth; ++level)
        note += "<e>";
    for (int level = 3; level <= depth; ++level)
        note += "</e>";
    return withNote(note);
}

std::string named(std::size_t length) {
    return withNote("<" + std::string(length, 'n') + "/>");
}

std::string attributeOf(std::size_t length) {
    return withNote("<e v=\"" + std::string(length, 'v') + "\"/>");
}

// A text in two parts around a comment, which does not end it.
std::string textOf(std::size_t length) {
    return withNote(std::string(length / 2, 't') + "<!--c-->" +
                    std::string(length - length / 2, 't'));
}

std::string commentOf(std::size_t length) {
    return withNote("<!--" + std::string(length, 'c') + "-->");
}

std::string instructionOf(std::size_t length) {
    return withNote("<?pi " + std::string(length, 'p') + "?>");
}

// Two bytes a character: the limit counts UTF-8 bytes, not characters.
std::string accentedAttribute(std::size_t bytes) {
    std::string value;
    for (std::size_t i = 0; i < bytes / 2; ++i)
        value += "\xC3\xA9";
    return withNote("<e v=\"" + value + "\"/>");
}

// UTF-16LE with its byte order mark.
std::string utf16(std::string_view ascii) {
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

TEST_F(PdsTest, EachDocumentLimitLoadsAtItsValueAndEndsTheImportBeyondIt) {
    struct Row {
        const char* name;
        std::function<std::string()> bytes;
        const char* reason;  // of the parse error; null: the function loads
        // MSXML under Wine, libxml2 inside without its option for huge documents, stops at
        // this piece itself (a long name, or an attribute value, comment or processing
        // instruction from 10,000,000 bytes on) with its own reason, or no reason at all.
        bool parserMayStopFirst = false;
    };
    const Row rows[] = {
        {"nesting 256 deep", [] { return nestedTo(256); }, nullptr},
        {"nesting 257 deep", [] { return nestedTo(257); }, xml_reason::kDepth},
        {"a name of 50,000 bytes", [] { return named(kMaxNameBytes); }, nullptr},
        {"a name of 50,001 bytes", [] { return named(kMaxNameBytes + 1); }, xml_reason::kName,
         true},
        {"an attribute of 10,000,000 bytes", [] { return attributeOf(kMaxValueBytes); }, nullptr,
         true},
        {"an attribute of 10,000,001 bytes", [] { return attributeOf(kMaxValueBytes + 1); },
         xml_reason::kAttributeValue, true},
        {"an attribute of 10,000,002 bytes in 5,000,001 characters",
         [] { return accentedAttribute(kMaxValueBytes + 2); }, xml_reason::kAttributeValue, true},
        {"a text of 10,000,000 bytes", [] { return textOf(kMaxValueBytes); }, nullptr},
        {"a text of 10,000,001 bytes", [] { return textOf(kMaxValueBytes + 1); },
         xml_reason::kText},
        {"a comment of 10,000,001 bytes", [] { return commentOf(kMaxValueBytes + 1); },
         xml_reason::kComment, true},
        {"a processing instruction of 10,000,001 bytes",
         [] { return instructionOf(kMaxValueBytes + 1); }, xml_reason::kInstruction, true},
        {"a NUL after the root element", [] { return simplePackage() + std::string(1, '\0'); },
         xml_reason::kNul},
        {"a NUL in an attribute",
         [] { return withNote("<e v=\"a" + std::string(1, '\0') + "\"/>"); }, xml_reason::kNul},
        {"a UTF-16 document that ends inside a character",
         [] { return utf16(simplePackage()) + std::string(1, '\n'); },
         "Input is not proper UTF-16: the document ends inside a character (1 of its 2 bytes)"},
        {"a NUL character in UTF-16", [] { return utf16(simplePackage()) + std::string(2, '\0'); },
         xml_reason::kNul},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fakes.transcript->clear();
        const auto oPDS = parse(row.bytes());
        const auto boxes = shown();
        const bool refused = boxes.size() == 1 && boxes[0].title == u"PDS parsing error" &&
                             boxes[0].text.starts_with(u"XML parse error: ");
#ifdef _WIN32
        if (row.parserMayStopFirst && refused &&
            (!row.reason || boxes[0].text.find(fromUtf8(row.reason)) == Text::npos)) {
            EXPECT_EQ(oPDS->funcCnt(), 0) << "the parser's own refusal loads nothing either";
            continue;
        }
#endif
        if (!row.reason) {
            EXPECT_EQ(boxes, std::vector{summary(1, 0)});
            EXPECT_EQ(oPDS->funcCnt(), 1);
            continue;
        }
        ASSERT_TRUE(refused);
        EXPECT_NE(boxes[0].text.find(fromUtf8(row.reason)), Text::npos) << toUtf8(boxes[0].text);
        EXPECT_EQ(oPDS->funcCnt(), 0);
    }
}

TEST_F(PdsTest, AFileOverTheSizeLimitIsRefusedUnread) {
    // Sparse, so the test costs no disk space: the size is refused before any byte is read.
    const Text path = write("large.pds", simplePackage());
    fs::resize_file(fs::path(toUtf8(path)), kMaxDocumentBytes + 1);
    clsPDS oPDS;
    oPDS.ParsePDS(path);
    const auto boxes = shown();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_NE(boxes[0].text.find(u"The file is too large: 268435457 bytes, the limit is "
                                 u"268435456 bytes."),
              Text::npos)
        << toUtf8(boxes[0].text);
    EXPECT_EQ(oPDS.funcCnt(), 0);
}

}  // namespace
}  // namespace kelvarin::test
