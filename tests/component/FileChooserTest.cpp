// The file chooser's dialog settings per mode, cancellation and a failing dialog.
#include <gtest/gtest.h>

#include "component/frmComDlg.h"
#include "tests/component/ComponentTesting.h"

namespace kelvarin {
namespace {

using test::FileDialogShown;

// Each test scripts the fake file service, sets the form's Caption, calls Show and then reads
// FileName. The settings the dialog received are not visible on the form, so dialogs() picks them
// out of the fakes' transcript in the order they were shown.
class FileChooser : public test::ComponentTest {
  protected:
    std::vector<FileDialogShown> dialogs() const {
        std::vector<FileDialogShown> out;
        for (const auto& e : fakes.transcript->entries()) {
            if (const auto* d = std::get_if<FileDialogShown>(&e))
                out.push_back(*d);
        }
        return out;
    }
};

TEST_F(FileChooser, EachModeHasItsTitleAndFilter) {
    struct Row {
        Text caption, title, filter;
    };
    const Row rows[] = {
        {u"PDS", u"Select PDS file", u"PDS Files (*.pds)|*.pds|"},
        {u"RScript", u"Select R Script file", u"R Script Files (*.R)|*.R|"},
        {u"pds", u"", u""},  // the mode is compared exactly
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(toUtf8(row.caption));
        // The rows share one transcript, so without this the second row would find two dialogs
        // instead of one.
        fakes.transcript->clear();
        fakes.files->choose(u"/data/a.pds");
        frmComDlg chooser;
        chooser.Caption(row.caption);
        chooser.Show();
        EXPECT_EQ(chooser.FileName(), u"/data/a.pds");
        // The "pds" row still opens a dialog and returns the chosen file; only its title and
        // filter stay empty.
        EXPECT_EQ(dialogs(),
                  (std::vector<FileDialogShown>{{row.title, row.filter, 4, u"", u"/data/a.pds"}}));
    }
}

TEST_F(FileChooser, CancelGivesAnEmptyNameWithoutAMessage) {
    fakes.files->cancel();
    frmComDlg chooser;
    chooser.Caption(kChooserModePDS);
    chooser.Show();
    EXPECT_EQ(chooser.FileName(), u"");
    EXPECT_TRUE(shown().empty());
}

TEST_F(FileChooser, AFailingDialogIsReportedUnderTheActivationHandler) {
    fakes.files->fail(AutomationError(err::kInvalidCall, u"no dialog"));
    frmComDlg chooser;
    chooser.Caption(kChooserModeRScript);
    chooser.Show();
    EXPECT_EQ(chooser.FileName(), u"");
    // Show returns normally because the error becomes a message: the number in hex, a colon and
    // the description.
    EXPECT_EQ(shown(), (std::vector<test::MessageShown>{
                           test::okBox(u"Error in Form_Activate", u"0x5: no dialog")}));
}

}  // namespace
}  // namespace kelvarin
