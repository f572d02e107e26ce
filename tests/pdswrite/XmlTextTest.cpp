// What the package's XML text cannot hold, and the escapes it needs.
#include <gtest/gtest.h>

#include <optional>

#include "pdswrite/XmlText.h"

namespace kelvarin::test {
namespace {

TEST(XmlText, OnlyCharactersNoXmlDocumentCanHoldAreUnwritable) {
    struct Row {
        const char16_t* text;
        std::optional<char32_t> found;
    } rows[] = {
        {u"tab\t line\n return\r", std::nullopt},
        {u"\U0001F600 outside the BMP", std::nullopt},
        {u"a\u0001b", U'\u0001'},
        {u"\uFFFE", U'\uFFFE'},
        {u"x\xD800y", U'\xD800'},  // a high surrogate alone
        {u"\xDC00", U'\xDC00'},    // a low surrogate alone
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(toUtf8(row.text));
        EXPECT_EQ(pdswrite::firstUnwritableChar(row.text), row.found);
    }
}

TEST(XmlText, EscapesWhatAnAttributeValueWouldOtherwiseChange) {
    std::string out;
    pdswrite::appendAttributeValue(out, u"a&b<c>d\"e'f\tg\nh\ri\u00E9\U0001F600");
    EXPECT_EQ(out, "a&amp;b&lt;c&gt;d&quot;e'f&#9;g&#10;h&#13;i\xC3\xA9\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace kelvarin::test
