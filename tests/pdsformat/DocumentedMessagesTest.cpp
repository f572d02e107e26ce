// docs/pds-format.md quotes the reader's messages for package authors; a message changed in the
// table and not in the document, or a quote mistyped there, fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "pdsformat/Messages.h"

namespace kelvarin::pds {
namespace {

constexpr char kPlaceholder = '\x01';
constexpr char kLineBreak = '\x02';

// The document with every run of white space made one blank, as a wrapped quote reads.
std::string flattenedDocument() {
    std::ifstream file(KELVARIN_SOURCE_DIR "/docs/pds-format.md", std::ios::binary);
    std::ostringstream whole;
    whole << file.rdbuf();
    return std::regex_replace(whole.str(), std::regex(R"(\s+)"), " ");
}

// What a quote of the message looks like: its words as they stand, a placeholder shown as
// *name* or as an example value, a line break as the document writes it between two quoted
// lines (" / " or " and ").
std::regex quotePattern(Message code) {
    const TextView marker(u"\x01");
    std::string text = toUtf8(messageText(code, {marker, marker, marker, marker, marker}));
    text = std::regex_replace(text, std::regex("\r\n|\r|\n"), std::string(1, kLineBreak));
    text = std::regex_replace(text, std::regex(R"(\s+)"), " ");
    std::string pattern;
    for (const char c : text) {
        if (c == kPlaceholder)
            pattern += ".{1,40}?";
        else if (c == kLineBreak)
            pattern += ".{0,12}?";
        else if (std::string_view(R"(\^$.|?*+()[]{}/)").find(c) != std::string_view::npos)
            pattern += std::string("\\") + c;
        else
            pattern += c;
    }
    return std::regex(pattern);
}

TEST(DocumentedMessages, TheFormatDocumentQuotesEveryMessageTheReaderGives) {
    const std::string document = flattenedDocument();
    ASSERT_FALSE(document.empty()) << "docs/pds-format.md was not read";
    struct Row {
        const char* name;
        Message code;
    };
    // The parse-error report and its "not found" filler are described, not quoted.
    const std::vector<Row> rows = {
        {"kUnsupportedAType", Message::kUnsupportedAType},
        {"kRepeatedAboveInputs", Message::kRepeatedAboveInputs},
        {"kRepeatedInAggregation", Message::kRepeatedInAggregation},
        {"kParamNameConflict", Message::kParamNameConflict},
        {"kParamTypesOutOfOrder", Message::kParamTypesOutOfOrder},
        {"kOutputIndexNotOne", Message::kOutputIndexNotOne},
        {"kUnsupportedParamType", Message::kUnsupportedParamType},
        {"kDataTypesOutOfOrder", Message::kDataTypesOutOfOrder},
        {"kDataTypeIndexNotOne", Message::kDataTypeIndexNotOne},
        {"kUnsupportedDataType", Message::kUnsupportedDataType},
        {"kPropNameConflict", Message::kPropNameConflict},
        {"kUnsupportedPropType", Message::kUnsupportedPropType},
        {"kBadDefaultValue", Message::kBadDefaultValue},
        {"kFunctionExists", Message::kFunctionExists},
        {"kFunctionRepeated", Message::kFunctionRepeated},
        {"kMultipleFuncDefs", Message::kMultipleFuncDefs},
        {"kMultipleElements", Message::kMultipleElements},
        {"kParamCounts", Message::kParamCounts},
        {"kAttributeMissing", Message::kAttributeMissing},
        {"kAttributeNotNumeric", Message::kAttributeNotNumeric},
        {"kAttributeNotBoolean", Message::kAttributeNotBoolean},
        {"kXmlParseError", Message::kXmlParseError},
        {"kNotAPackage", Message::kNotAPackage},
        {"kLoadResults", Message::kLoadResults},
        {"kLoadResultsTitle", Message::kLoadResultsTitle},
        {"kFileNotFound", Message::kFileNotFound},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(std::regex_search(document, quotePattern(row.code)))
            << "docs/pds-format.md does not quote " << row.name << ": "
            << toUtf8(messageText(row.code));
    }
}

}  // namespace
}  // namespace kelvarin::pds
