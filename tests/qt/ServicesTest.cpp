// Qt message boxes and the file-open dialog as the platform services, on real Qt dialogs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

#include "automation/AutomationError.h"
#include "frontends/qt/QtFileDialog.h"
#include "frontends/qt/QtMessageBoxes.h"
#include "frontends/qt/QtText.h"
#include "tests/qt/DialogRunner.h"

namespace kelvarin::qt {
namespace {

using test::OnNextModal;

// Runs the message boxes and the file-open dialog on real Qt widgets and checks both what they
// show and what they answer. A modal call returns only once its dialog is closed, so each test
// that expects a dialog first creates an OnNextModal with a callback and then makes the blocking
// call. The callback gets the dialog, reads it or types into it, and closes it. Checks after the
// call cover the returned answer and the values the callback copied out.
struct Box {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
};

// Shows the request and answers it the way given; what the box looked like goes into seen.
MsgAnswer showAndAnswer(const MessageBoxRequest& request,
                        const std::function<void(QMessageBox&)>& answer, Box& seen) {
    // The hook has to exist before show() is called, because show() doesn't return until the
    // callback has answered the box.
    OnNextModal onBox([&](QDialog& dialog) {
        // A cast to a reference throws std::bad_cast if the dialog is of another type, where a
        // pointer cast would give null.
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        // Everything is copied before answer() closes the box, so the caller can check it after
        // show() has returned.
        seen = {box.windowTitle(), box.text(), box.icon(), box.standardButtons(), box.textFormat()};
        answer(box);
    });
    const MsgAnswer result = QtMessageBoxes().show(request);
    // Without this check a box that never came up would leave seen at its defaults, and NoIcon is
    // also what some rows expect.
    EXPECT_TRUE(onBox.ran());
    return result;
}

TEST(QtMessageBoxes, ShowTheRequestAndAnswerByButtonEscapeOrCloseBox) {
    const auto clickOk = [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); };
    const auto clickCancel = [](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); };
    const auto escape = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); };
    const auto closeBox = [](QMessageBox& box) { box.close(); };
    struct Row {
        const char* name;
        MsgButtons buttons;
        MsgIcon icon;
        std::function<void(QMessageBox&)> answer;
        MsgAnswer expected;
        QMessageBox::Icon qtIcon;
    };
    // Escape and the close box give Cancel where there is a Cancel button, and Ok where OK is the
    // sole button.
    const Row rows[] = {
        {"OK", MsgButtons::Ok, MsgIcon::None, clickOk, MsgAnswer::Ok, QMessageBox::NoIcon},
        {"OK-only, Escape", MsgButtons::Ok, MsgIcon::Information, escape, MsgAnswer::Ok,
         QMessageBox::Information},
        {"OK-only, close box", MsgButtons::Ok, MsgIcon::None, closeBox, MsgAnswer::Ok,
         QMessageBox::NoIcon},
        {"OK of OK+Cancel", MsgButtons::OkCancel, MsgIcon::Exclamation, clickOk, MsgAnswer::Ok,
         QMessageBox::Warning},
        {"Cancel", MsgButtons::OkCancel, MsgIcon::Exclamation, clickCancel, MsgAnswer::Cancel,
         QMessageBox::Warning},
        {"Escape", MsgButtons::OkCancel, MsgIcon::Exclamation, escape, MsgAnswer::Cancel,
         QMessageBox::Warning},
        {"close box", MsgButtons::OkCancel, MsgIcon::None, closeBox, MsgAnswer::Cancel,
         QMessageBox::NoIcon},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Box seen;
        // The text holds tags on purpose: under Qt::AutoText Qt may take such a text as rich text
        // and show a bold x without them.
        const MessageBoxRequest request{u"Name <b>x</b> is bad.", row.buttons, row.icon,
                                        u"Error in Add Function"};
        EXPECT_EQ(showAndAnswer(request, row.answer, seen), row.expected);
        EXPECT_EQ(seen.title, "Error in Add Function");
        EXPECT_EQ(seen.text, "Name <b>x</b> is bad.");
        EXPECT_EQ(seen.format, Qt::PlainText) << "a name is never read as markup";
        EXPECT_EQ(seen.icon, row.qtIcon);
        // Both branches need one type: a lone Ok is an enum value, while Ok | Cancel is already a
        // StandardButtons set.
        EXPECT_EQ(seen.buttons, row.buttons == MsgButtons::Ok
                                    ? QMessageBox::StandardButtons(QMessageBox::Ok)
                                    : QMessageBox::Ok | QMessageBox::Cancel);
    }
}

TEST(QtMessageBoxes, AreWideEnoughForTheirTitleAndCannotBeMinimised) {
    const QString title = "Error in cmdMvParamDwn_Click";
    int width = 0;
    int titleWidth = 0;
    Qt::WindowFlags flags;
    OnNextModal onBox([&](QDialog& dialog) {
        width = dialog.width();
        // The title is measured in the dialog's own font, which stands in for the font of the
        // title bar.
        titleWidth = dialog.fontMetrics().horizontalAdvance(title);
        flags = dialog.windowFlags();
        // Closes the box so that show() can return; the answer isn't looked at here.
        dialog.reject();
    });
    QtMessageBoxes().show({u"0x5: x", MsgButtons::Ok, MsgIcon::None, fromQString(title)});
    // Fatal, because without a box flags would stay empty and the check on the minimise and
    // maximise buttons would pass on nothing.
    ASSERT_TRUE(onBox.ran());
    // A title bar holds the title beside its icon and buttons, some 100 pixels together.
    EXPECT_GE(width, titleWidth + 100) << "a short text under a long title";
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST(QtMessageBoxes, OffTheGuiThreadAreAnErrorNotACrash) {
    // Starts empty, so a call that raises no error compares unequal to kInvalidCall and fails the
    // test.
    std::optional<int32_t> number;
    std::thread([&] {
        // The error is caught inside the thread, since an exception that leaves a thread's
        // function ends the whole process. join() then makes number readable here.
        try {
            QtMessageBoxes().show({u"text", MsgButtons::Ok, MsgIcon::None, u"title"});
        } catch (const AutomationError& error) {
            number = error.number();
        }
    }).join();
    EXPECT_EQ(number, err::kInvalidCall);
}

class QtFileDialogTest : public ::testing::Test {
  protected:
    // The filter is a description and a pattern parted by bars, with a closing bar. The dialog is
    // expected to turn it into the single entry "PDS Files (*.pds)".
    const FileOpenRequest request{
        u"Select PDS file", u"PDS Files (*.pds)|*.pds|", kOfnHideReadOnly, {}};
    // A fresh folder for each test, removed with its contents when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(QtFileDialogTest, OffersTheTitleAndFilterAndAcceptsAFileThatDoesNotExist) {
    ASSERT_TRUE(folder.isValid());
    // The path is only put together; no file is created, which is the case under test.
    const QString missing = QDir(folder.path()).filePath("not-there.pds");
    OnNextModal onDialog([&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.windowTitle(), "Select PDS file");
        EXPECT_EQ(files.nameFilters(), QStringList{"PDS Files (*.pds)"});
        // The steps below need Qt's own dialog, as a native one has no fileNameEdit widget to type
        // into.
        EXPECT_TRUE(files.testOption(QFileDialog::DontUseNativeDialog));
        // As a person does it: go to the folder, type the name, press Enter.
        files.setDirectory(folder.path());
        auto& name = test::child<QLineEdit>(files, "fileNameEdit");
        QTest::keyClicks(&name, "not-there.pds");
        QTest::keyClick(&name, Qt::Key_Return);
    });
    // Qt joins paths with forward slashes, so the expected path is turned into the platform's form
    // before the comparison.
    EXPECT_EQ(QtFileDialog().showOpen(request), fromQString(QDir::toNativeSeparators(missing)));
}

TEST_F(QtFileDialogTest, CancelGivesAnEmptyPath) {
    OnNextModal onDialog([](QDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(QtFileDialog().showOpen(request), Text{});
    EXPECT_TRUE(onDialog.ran());
}

}  // namespace
}  // namespace kelvarin::qt
