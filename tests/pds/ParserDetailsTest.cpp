// What the parser itself reports: the fields of a parse error and the source line of each
// message. These read libxml2's own codes, texts and positions, which MSXML 6 under Wine does
// not give, so the suite builds them natively only.
#include "tests/pds/PdsTesting.h"

namespace kelvarin::test {
namespace {

// The numbers can be worked out from the text. The first line is 12 characters and a newline, 13
// in total, and the 7 characters of the second line bring the file position to 20. Column 8 is the
// one just after those 7.
TEST_F(PdsTest, AParseErrorShowsEveryFieldSeparatedByCarriageReturns) {
    const auto oPDS = parse("<QORPACKAGE>\n<a></b>\n");
    const Text url = u"file://" + fromUtf8((root / "package.pds").string());
    EXPECT_EQ(shown(), std::vector{documentError(
                           u"XML parse error: Error #: 76: Opening and ending tag mismatch: a "
                           u"line 2 and b\rLine #: 2\rLine Position: 8\rPosition In File: 20\r"
                           u"Source Text: <a></b>\rDocument URL: " +
                           url)});
    EXPECT_EQ(oPDS->funcCnt(), 0);
}

TEST_F(PdsTest, DocumentsThatAreNoPackagesAreRejectedWhole) {
    // The first three rows fail as XML, the last two are well formed but have the wrong root. The
    // root name is compared with case, and a DOCTYPE is refused even when it names the right root.
    const struct {
        const char* name;
        std::string xml;
        std::u16string_view start;
    } rows[] = {
        {"empty file", "", u"XML parse error: Error #: 4: Document is empty\rLine #: "},
        {"text", "Just words.\n", u"XML parse error: Error #: 4: Start tag expected"},
        {"a DOCTYPE", "<!DOCTYPE QORPACKAGE>\n<QORPACKAGE/>", u"XML parse error: Error #: 111: "},
        {"root in lower case", "<qorpackage/>", u"The selected file is not a PDS document."},
        {"another root", "<QOROBJECT TYPE=\"Function\" NAME=\"F\"/>",
         u"The selected file is not a PDS document."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fakes.transcript->clear();
        const auto oPDS = parse(row.xml);
        const auto messages = shown();
        // The later checks index the first message, so the test must stop here if there is none.
        ASSERT_EQ(messages.size(), 1U);
        EXPECT_EQ(messages[0].title, u"PDS parsing error");
        EXPECT_EQ(messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(messages[0].icon, MsgIcon::Exclamation);
        // Only the start of the text is compared, which leaves the positions and the document URL
        // out of these rows.
        EXPECT_EQ(messages[0].text.substr(0, row.start.size()), row.start)
            << toUtf8(messages[0].text);
        EXPECT_EQ(oPDS->funcCnt(), 0);
    }
}

TEST_F(PdsTest, EveryMessageCarriesTheLineOfTheElementBeingRead) {
    // The wrapper sits in front of the fake boxes and notes the source line in force when each
    // message is shown. The queued answers still go to the fake behind it.
    auto lines = std::make_shared<LineRecordingBoxes>(fakes.boxes);
    services().messageBox = lines;
    const std::string xml =
        "<QORPACKAGE>\n"                                                                // 1
        "<QOROBJECT TYPE=\"Function\" NAME=\"A\">\n"                                    // 2
        "<FUNCTIONDEF A_TYPE=\"2\" INPARAMETERCOUNT=\"1\" OUTPARAMETERCOUNT=\"1\"/>\n"  // 3
        "<PARAMETERTYPE INDEX=\"1\" NAME=\"x\" TYPE=\"1\" INPARAMETER=\"true\"/>\n"     // 4
        "<PARAMETERTYPE INDEX=\"1\" NAME=\"y\" TYPE=\"5\" INPARAMETER=\"false\"/>\n"    // 5
        "</QOROBJECT>\n"                                                                // 6
        "<QOROBJECT TYPE=\"Function\" NAME=\"B\">\n"                                    // 7
        "<FUNCTIONDEF A_TYPE=\"2\" INPARAMETERCOUNT=\"2\" OUTPARAMETERCOUNT=\"1\"/>\n"  // 8
        "<PARAMETERTYPE INDEX=\"1\" NAME=\"x\" TYPE=\"1\" INPARAMETER=\"true\"/>\n"     // 9
        "<PARAMETERTYPE INDEX=\"1\" NAME=\"y\" TYPE=\"1\" INPARAMETER=\"false\"/>\n"    // 10
        "</QOROBJECT>\n"                                                                // 11
        "<QOROBJECT TYPE=\"Function\" NAME=\"C\">\n"                                    // 12
        "<FUNCTIONDEF A_TYPE=\"2\" INPARAMETERCOUNT=\"1\" OUTPARAMETERCOUNT=\"1\"/>\n"  // 13
        "<PARAMETERTYPE INDEX=\"1\" NAME=\"x\" TYPE=\"1\" INPARAMETER=\"true\"/>\n"     // 14
        "<PARAMETERTYPE INDEX=\"1\" NAME=\"y\" TYPE=\"1\" INPARAMETER=\"false\"/>\n"    // 15
        "<FUNC_PROPERTYSET>\n"                                                          // 16
        "<FUNC_PROPERTY NAME=\"p\" TYPE=\"long\" DEFAULT=\"1\"/>\n"                     // 17
        "<FUNC_PROPERTY NAME=\"q\" TYPE=\"byte\" DEFAULT=\"-1\"/>\n"                    // 18
        "</FUNC_PROPERTYSET>\n"                                                         // 19
        "</QOROBJECT>\n"                                                                // 20
        "</QORPACKAGE>\n";
    parse(xml, {MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::Ok});
    EXPECT_EQ(lines->lines, (std::vector<int32_t>{5, 7, 18, 0}));
    EXPECT_EQ(services().messageBox, lines) << "the reader gave the boxes back";

    // The lines recorded so far are dropped, so the next list starts from this document alone.
    lines->lines.clear();
    parse(
        "<QORPACKAGE>\n"                                                                // 1
        "<QOROBJECT TYPE=\"Function\" NAME=\"A\">\n"                                    // 2
        "<FUNCTIONDEF A_TYPE=\"2\" INPARAMETERCOUNT=\"1\" OUTPARAMETERCOUNT=\"1\"/>\n"  // 3
        "<PARAMETERTYPE INDEX=\"1\" NAME=\"x\" TYPE=\"1\" INPARAMETER=\"true\"/>\n"     // 4
        "<PARAMETERTYPE INDEX=\"1\" TYPE=\"1\" INPARAMETER=\"false\"\n"                 // 5
        "  NAME=\"y-z\"/>\n"                                                            // 6
        "</QOROBJECT>\n"
        "</QORPACKAGE>\n",
        {MsgAnswer::Ok});
    EXPECT_EQ(lines->lines, (std::vector<int32_t>{6, 6, 0}))
        << "a refused name's messages give the line of that name, past the good ones";

    lines->lines.clear();
    parse("<QORPACKAGE>\n<a>\n</b>\n");
    EXPECT_EQ(lines->lines, std::vector<int32_t>{3}) << "a parse error gives its own line";
    EXPECT_EQ(services().messageBox, lines) << "the reader gave the boxes back";
}

}  // namespace
}  // namespace kelvarin::test
