// The error-report box: hex number, description, OK only, "Error in" title.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "automation/ThreadContext.h"
#include "platform/ErrorReport.h"
#include "tests/support/Fakes.h"

namespace kelvarin {
namespace {

using test::MessageShown;

// The number is shown as unsigned 32-bit hexadecimal without padding: 457 is 1*256 + 12*16 + 9, so
// 0x1C9, and -1 wraps to 0xFFFFFFFF. An empty description still leaves the colon and the blank.
TEST(ErrorReport, TextForms) {
    struct Row {
        int32_t number;
        Text description;
        Text expected;
    };
    const Row rows[] = {
        {13, u"Type mismatch", u"0xD: Type mismatch"},
        {457, u"x", u"0x1C9: x"},
        {1, u"Unexpected grid column selected.", u"0x1: Unexpected grid column selected."},
        {0, u"", u"0x0: "},
        {-2147467259, u"Unspecified error", u"0x80004005: Unspecified error"},
        {-1, u"d", u"0xFFFFFFFF: d"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(errorReportText(row.number, row.description), row.expected);
    }
}

TEST(ErrorReport, ExceptionsBecomeOneOkBox) {
    struct Row {
        const char* name;
        std::function<void()> body;
        Text text;
    };
    // Each kind of exception maps to a number: an automation error keeps its own, bad_alloc
    // becomes 7, and everything else becomes 0x33, or 51. A standard exception adds its what()
    // text; a thrown int has none to add.
    const Row rows[] = {
        {"automation error", [] { throw AutomationError::standard(6); }, u"0x6: Overflow"},
        {"bad_alloc", [] { throw std::bad_alloc(); }, u"0x7: Out of memory"},
        {"std exception", [] { throw std::runtime_error("boom"); }, u"0x33: Internal error: boom"},
        {"unknown", [] { throw 42; }, u"0x33: Internal error"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // New fakes for each row, so the transcript holds that row's box alone.
        test::FakeServices fakes;
        EXPECT_FALSE(runReported(u"OKButton_Click", row.body));
        EXPECT_EQ(fakes.transcript->messages(),
                  (std::vector<MessageShown>{{u"Error in OKButton_Click", row.text, MsgButtons::Ok,
                                              MsgIcon::None, MsgAnswer::Ok}}));
    }
}

TEST(ErrorReport, CompletedBodyShowsNothing) {
    test::FakeServices fakes;
    int ran = 0;
    // The result tells the caller whether the body completed: true here, false after a reported
    // exception.
    EXPECT_TRUE(runReported(u"X", [&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(fakes.transcript->entries().empty());
}

TEST(ErrorReport, NoMessageServiceDoesNotEscape) {
    // With no message service to show the box, reporting fails too, and runReported must still
    // return false instead of throwing.
    const ThreadContext noServices;
    EXPECT_FALSE(runReported(u"X", [] { throw AutomationError::standard(5); }));
}

TEST(MessageBoxes, NoTitleMeansTheComponentName) {
    test::FakeServices fakes;
    showMessage(u"Vintrel online help is not available.");
    showMessage(u"t", MsgButtons::Ok, MsgIcon::Information, u"Load PDS results");
    const auto shown = fakes.transcript->messages();
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0].title, u"Kelvarin");
    EXPECT_EQ(shown[1].title, u"Load PDS results");
    EXPECT_EQ(shown[1].icon, MsgIcon::Information);
}

}  // namespace
}  // namespace kelvarin
