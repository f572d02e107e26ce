// The renderer against a form of every kind of control: widgets where the twips put them,
// widgets that follow what code sets, and what a person does with them reaching the form's
// events through its driver.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "automation/AutomationError.h"
#include "frontends/qt/GridWidget.h"
#include "frontends/qt/QtModalHost.h"
#include "tests/qt/DialogRunner.h"
#include "tests/support/ModalHostContract.h"
#include "tests/support/RendererTestForm.h"

namespace kelvarin::qt {
namespace {

using test::child;
using test::runInDialog;
using Log = std::vector<std::string>;

// Drives a test form through real widgets and compares both sides: what code sets on the form must
// show in the widgets, and clicks and keys sent to the widgets must come back as form state and
// log entries. Tests act inside a lambda that receives the open dialog. The full log is compared
// after runInDialog returns, since closing adds a last entry: "Unload close box", or "Unload code"
// when Escape has already unloaded the form. googletest builds a new fixture per test, so no state
// carries over.
class Renderer : public ::testing::Test {
  protected:
    kelvarin::test::TestForm f;
};

// Gives the widget's rectangle in dialog coordinates. geometry() is relative to the direct parent,
// so it would be off for a widget inside a frame. mapTo() needs the dialog to be an ancestor of
// the widget.
QRect inDialog(const QWidget& widget, const QDialog& dialog) {
    return {widget.mapTo(&dialog, QPoint(0, 0)), widget.size()};
}

TEST_F(Renderer, EachControlHasAWidgetOfItsKindAtItsTwipsInPixels) {
    // An inch has 1440 twips, so 96 dots per inch give 15 twips per pixel. At another density the
    // expected rectangles would not apply, so the test stops here.
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0)
        << "the rows below count 15 twips per pixel";
    struct Row {
        const char* name;
        const char* className;
        QRect geometry;  // relative to the parent widget
    };
    const Row rows[] = {
        {"fraGroup", "QGroupBox", {8, 8, 200, 100}},
        {"pnlOptions", "QWidget", {6, 16, 187, 47}},  // edges rounded in form coordinates
        {"optOne", "QRadioButton", {0, -2, 167, 17}},
        {"optTwo", "QRadioButton", {0, 20, 167, 17}},
        {"chkFlag", "QCheckBox", {6, 70, 100, 17}},
        {"lblName", "QLabel", {8, 120, 67, 21}},
        {"txtName", "QLineEdit", {80, 120, 133, 21}},
        {"cboKind", "QComboBox", {80, 147, 100, 21}},
        {"udCount", "QWidget", {112, 173, 17, 19}},
        {"cmdGo", "QPushButton", {227, 8, 80, 25}},
        {"grd", "kelvarin::qt::GridWidget", {8, 200, 267, 83}},
    };
    runInDialog(f.form, [&](QDialog& dialog) {
        EXPECT_EQ(dialog.size(), QSize(320, 293));
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "fixed size";
        EXPECT_EQ(dialog.windowTitle(), "Test Form");
        EXPECT_FALSE(dialog.windowFlags() &
                     (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            auto& widget = child<QWidget>(dialog, row.name);
            // className() gives the nearest class that has its own meta-object, which a plain
            // subclass lacks, so the grid's type is left to the dynamic_cast after the loop.
            if (std::string(row.className) != "kelvarin::qt::GridWidget") {
                EXPECT_STREQ(widget.metaObject()->className(), row.className);
            }
            EXPECT_EQ(widget.geometry(), row.geometry);
        }
        EXPECT_NE(dynamic_cast<GridWidget*>(&child<QWidget>(dialog, "grd")), nullptr);
        EXPECT_EQ(child<QRadioButton>(dialog, "optOne").parentWidget()->objectName(), "pnlOptions");
    });
}

TEST_F(Renderer, WidgetsShowWhatCodeSets) {
    runInDialog(f.form, [&](QDialog& dialog) {
        auto& go = child<QPushButton>(dialog, "cmdGo");
        f.cmdGo.setCaption(u"&Run");
        EXPECT_EQ(go.text(), "&Run");
        // In twips: left 3500 / 15 = 233.3 gives 233, top 240 / 15 = 16, and the right edge 4400 /
        // 15 = 293.3 gives 293, so the width is 60. The height is not passed and stays at 25.
        f.cmdGo.move(3500, 240, 900);
        EXPECT_EQ(go.geometry(), QRect(233, 16, 60, 25));
        f.form.setCaption(u"Renamed");
        EXPECT_EQ(dialog.windowTitle(), "Renamed");

        f.fraGroup.setEnabled(false);
        EXPECT_FALSE(child<QCheckBox>(dialog, "chkFlag").isEnabled()) << "through its frame";
        f.fraGroup.setEnabled(true);
        EXPECT_TRUE(child<QCheckBox>(dialog, "chkFlag").isEnabled());
        f.txtName.setVisible(false);
        EXPECT_TRUE(child<QLineEdit>(dialog, "txtName").isHidden());
        f.txtName.setVisible(true);

        auto& name = child<QLineEdit>(dialog, "txtName");
        f.txtName.setText(u"alpha");
        // Selection starts count from 0: start 1 and length 3 in "alpha" cover l, p and h. The
        // text is set first so that the selection lies within it.
        f.txtName.setSelStart(1);
        f.txtName.setSelLength(3);
        EXPECT_EQ(name.text(), "alpha");
        EXPECT_EQ(name.selectedText(), "lph");
        f.txtName.setFocus();
        EXPECT_TRUE(name.hasFocus()) << "the focus follows the model's";

        f.optOne.setValue(true);
        f.optTwo.setValue(true);
        EXPECT_FALSE(child<QRadioButton>(dialog, "optOne").isChecked());
        EXPECT_TRUE(child<QRadioButton>(dialog, "optTwo").isChecked());
        // Qt refuses to uncheck the checked button of an auto-exclusive group, so a plain
        // setChecked(false) on the widget would not be enough for this case.
        f.optTwo.setValue(false);
        EXPECT_FALSE(child<QRadioButton>(dialog, "optTwo").isChecked()) << "none selected";
        f.chkFlag.setValue(1);
        EXPECT_TRUE(child<QCheckBox>(dialog, "chkFlag").isChecked());

        auto& kind = child<QComboBox>(dialog, "cboKind");
        EXPECT_TRUE(kind.isEditable());
        f.cboKind.setListIndex(1);
        EXPECT_EQ(kind.currentText(), "Vector");
        // The new entry goes in at index 0 and pushes "Vector" from 1 to 2, so the selection
        // follows the entry and not the number.
        f.cboKind.addItem(u"Matrix", 0);
        EXPECT_EQ(kind.count(), 3);
        EXPECT_EQ(kind.currentIndex(), 2);
        f.cboKind.setText(u"free text");
        EXPECT_EQ(kind.currentText(), "free text");
        f.cboKind.clear();
        EXPECT_EQ(kind.count(), 0);

        auto& grid = dynamic_cast<GridWidget&>(child<QWidget>(dialog, "grd"));
        EXPECT_FALSE(grid.verticalBar().isHidden());
        EXPECT_FALSE(grid.horizontalBar().isHidden());
        f.grd.setTopRow(3);
        EXPECT_EQ(grid.verticalBar().value(), 3);
        EXPECT_EQ(grid.verticalBar().maximum(), f.grd.maxTopRow());
        f.grd.setCols(2);
        EXPECT_TRUE(grid.horizontalBar().isHidden()) << "the columns fit now";

        f.lblName.bringToFront();
        // Qt keeps sibling widgets in stacking order in children(), so the last child is the one
        // on top.
        EXPECT_EQ(dialog.children().back(), &child<QLabel>(dialog, "lblName"));
    });
}

TEST_F(Renderer, ClicksReachTheFormsEvents) {
    runInDialog(f.form, [&](QDialog& dialog) {
        QTest::mouseClick(&child<QPushButton>(dialog, "cmdGo"), Qt::LeftButton);
        EXPECT_EQ(f.form.focused(), &f.cmdGo);
        // Right of the caption, as the whole control takes clicks.
        auto& flag = child<QCheckBox>(dialog, "chkFlag");
        // The box is 100 by 17 pixels, which makes this point (97, 8). The two clicks turn the box
        // on and off again, logged as 1 and 0.
        const QPoint blank(flag.width() - 3, flag.height() / 2);
        QTest::mouseClick(&flag, Qt::LeftButton, {}, blank);
        QTest::mouseClick(&flag, Qt::LeftButton, {}, blank);
        EXPECT_FALSE(flag.isChecked());
        auto& two = child<QRadioButton>(dialog, "optTwo");
        QTest::mouseClick(&two, Qt::LeftButton, {}, QPoint(two.width() - 3, 5));
        QTest::mouseClick(&two, Qt::LeftButton);
        EXPECT_TRUE(two.isChecked()) << "a second click leaves a selected option selected";
        QTest::mouseClick(&child<QLineEdit>(dialog, "txtName"), Qt::LeftButton);
        EXPECT_EQ(f.form.focused(), &f.txtName);
    });
    EXPECT_EQ(f.log, (Log{"cmdGo_Click", "chkFlag_Click 1", "chkFlag_Click 0", "optTwo_Click",
                          "txtName_Click", "Unload close box"}));
}

TEST_F(Renderer, TypingReachesTheModelAndKeepsTheCaret) {
    runInDialog(f.form, [&](QDialog& dialog) {
        f.txtName.setText(u"abcd");
        auto& name = child<QLineEdit>(dialog, "txtName");
        name.setFocus();
        // Two characters typed at position 2 leave the caret at 4. QLineEdit::setText() moves it
        // to the end, here 6, so writing the model's text back without care would send the next
        // key to the wrong place.
        name.setCursorPosition(2);
        QTest::keyClicks(&name, "XY");
        EXPECT_EQ(f.txtName.text(), u"abXYcd");
        EXPECT_EQ(name.text(), "abXYcd");
        EXPECT_EQ(name.cursorPosition(), 4) << "not moved to the end by the model's echo";
        EXPECT_EQ(f.form.focused(), &f.txtName);
    });
}

TEST_F(Renderer, TheComboBoxIsPickedByKeyboardAndTypedInto) {
    runInDialog(f.form, [&](QDialog& dialog) {
        auto& kind = child<QComboBox>(dialog, "cboKind");
        kind.setFocus();
        QTest::keyClick(&kind, Qt::Key_Down);
        QTest::keyClick(&kind, Qt::Key_Down);
        EXPECT_EQ(f.cboKind.listIndex(), 1);
        // Typing sets the model's index to -1, yet Up then lands on "Scalar", the entry before
        // "Vector", so the step still counts from the last pick. The typed character leaves no log
        // entry.
        QTest::keyClicks(&kind, "!");
        EXPECT_EQ(f.cboKind.text(), u"Vector!");
        EXPECT_EQ(f.cboKind.listIndex(), -1) << "typed text selects no entry";
        EXPECT_EQ(kind.currentText(), "Vector!");
        QTest::keyClick(&kind, Qt::Key_Up);
        EXPECT_EQ(f.cboKind.listIndex(), 0);
        EXPECT_EQ(kind.currentText(), "Scalar");
    });
    EXPECT_EQ(f.log,
              (Log{"KeyDown 40,0", "cboKind_Click Scalar", "KeyDown 40,0", "cboKind_Click Vector",
                   "KeyDown 38,0", "cboKind_Click Scalar", "Unload close box"}));
}

// As the platform's own combo box takes it: the list closes, the form never sees the key.
TEST_F(Renderer, EscapeOnADroppedListClosesOnlyTheList) {
    struct Row {
        const char* name;
        void (*drop)(QComboBox& kind);
    };
    const Row rows[] = {
        {"Alt+Down",
         [](QComboBox& kind) { QTest::keyClick(&kind, Qt::Key_Down, Qt::AltModifier); }},
        {"its arrow", [](QComboBox& kind) { kind.showPopup(); }},
    };
    runInDialog(f.form, [&](QDialog& dialog) {
        auto& kind = child<QComboBox>(dialog, "cboKind");
        QWidget* list = kind.view();
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            kind.setFocus();
            row.drop(kind);
            // Popups open and close through the event loop, so the test waits instead of checking
            // at once. A failed ASSERT leaves only this lambda, not the test function.
            ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
            // Drops whatever opening the list has logged, so that the check below speaks about
            // Escape alone.
            f.log.clear();
            QTest::keyClick(list, Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }));
            EXPECT_TRUE(f.form.isLoaded());
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(f.log, Log{}) << "the form never saw the key";
        }
        QTest::keyClick(&kind, Qt::Key_Escape);
        EXPECT_FALSE(f.form.isLoaded()) << "with the list closed, Escape is the form's again";
    });
    EXPECT_EQ(f.log, (Log{"KeyDown 27,0", "Unload code"}));
}

TEST_F(Renderer, ArrowKeysAmongOptionButtonsChooseOnce) {
    runInDialog(f.form, [&](QDialog& dialog) {
        auto& one = child<QRadioButton>(dialog, "optOne");
        auto& two = child<QRadioButton>(dialog, "optTwo");
        QTest::mouseClick(&one, Qt::LeftButton);
        QTest::keyClick(&one, Qt::Key_Down);
        EXPECT_TRUE(two.hasFocus());
        EXPECT_TRUE(two.isChecked());
        QTest::keyClick(&two, Qt::Key_Up);
        EXPECT_TRUE(one.hasFocus());
        EXPECT_TRUE(one.isChecked());
    });
    // Each arrow press yields one KeyDown followed by one click. Moving the focus and checking the
    // button are two changes in the widget, which must not become two events.
    EXPECT_EQ(f.log, (Log{"optOne_Click", "KeyDown 40,0", "optTwo_Click", "KeyDown 38,0",
                          "optOne_Click", "Unload close box"}));
}

TEST_F(Renderer, TheSpinnerStepsItsBuddy) {
    runInDialog(f.form, [&](QDialog& dialog) {
        const auto arrows = child<QWidget>(dialog, "udCount").findChildren<QToolButton*>();
        // Guards the indexing below: on failure the lambda returns before arrows[0] and arrows[1]
        // are read.
        ASSERT_EQ(arrows.size(), 2);
        // The buttons are told apart by their arrow, so their order in the list does not matter.
        // Two steps up and one down end at 1, in the buddy's text and in the model alike.
        QToolButton* up = arrows[0]->arrowType() == Qt::UpArrow ? arrows[0] : arrows[1];
        QToolButton* down = up == arrows[0] ? arrows[1] : arrows[0];
        EXPECT_LT(up->y(), down->y()) << "up above down";
        QTest::mouseClick(up, Qt::LeftButton);
        QTest::mouseClick(up, Qt::LeftButton);
        QTest::mouseClick(down, Qt::LeftButton);
        EXPECT_EQ(child<QLineEdit>(dialog, "txtCount").text(), "1");
        EXPECT_EQ(f.udCount.value(), 1);
    });
}

TEST_F(Renderer, GridCellClicksAndScrollBarsReachTheGrid) {
    runInDialog(f.form, [&](QDialog& dialog) {
        auto& grid = dynamic_cast<GridWidget&>(child<QWidget>(dialog, "grd"));
        QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRect(2, 3).center());
        EXPECT_EQ(f.form.focused(), &f.grd);
        EXPECT_TRUE(grid.hasFocus());
        // One step takes the top row from 1 to 2, logged as "grd_Scroll 2,1": top row, then left
        // column.
        grid.verticalBar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(f.grd.topRow(), 2);
        // A heading cell makes the cell of the top row current.
        QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRect(0, 2).center());
        EXPECT_EQ(grid.cellAt(grid.cellRect(1, 1).center()), (ui::CellRef{0, 1}))
            << "row 1 is scrolled out, under the heading row";
        grid.horizontalBar().triggerAction(QAbstractSlider::SliderToMaximum);
        EXPECT_EQ(f.grd.leftCol(), f.grd.maxLeftCol());
        // Going from cell to point and back must give the same cell with both scroll positions
        // changed.
        EXPECT_EQ(grid.cellAt(grid.cellRect(3, 4).center()), (ui::CellRef{3, 4}));
    });
    EXPECT_EQ(f.log,
              (Log{"grd_Click 2,3", "grd_Scroll 2,1", "grd_Click 2,2",
                   "grd_Scroll 2," + std::to_string(f.grd.maxLeftCol()), "Unload close box"}));
}

TEST_F(Renderer, GridKeysMoveAndOpenTheCurrentCellOnce) {
    // Registered before the dialog opens, this puts cell changes into the same log as clicks and
    // keys, so their order can be compared.
    f.grd.onRowColChange([this] {
        f.log.push_back("grd_RowColChange " + std::to_string(f.grd.row()) + "," +
                        std::to_string(f.grd.col()));
    });
    runInDialog(f.form, [&](QDialog& dialog) {
        auto& grid = dynamic_cast<GridWidget&>(child<QWidget>(dialog, "grd"));
        QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRect(1, 1).center());
        QTest::keyClick(&grid, Qt::Key_Down);
        QTest::keyClick(&grid, Qt::Key_Return);
    });
    // The click on 1,1 logs no cell change, so that cell was current already. Down reaches the
    // form as key 40 before the cell moves, and Return, key 13, opens the cell with exactly one
    // click.
    EXPECT_EQ(f.log, (Log{"grd_Click 1,1", "KeyDown 40,0", "grd_RowColChange 2,1", "KeyDown 13,0",
                          "grd_Click 2,1", "Unload close box"}));
}

TEST_F(Renderer, AControlPlacedOverACellByFormCoordinatesCoversIt) {
    // Positions that are no multiples of 15 twips, so every edge is rounded.
    f.grd.move(127, 3007);
    runInDialog(f.form, [&](QDialog& dialog) {
        auto& grid = dynamic_cast<GridWidget&>(child<QWidget>(dialog, "grd"));
        f.grd.setLeftCol(2);
        for (const auto& [row, col] : {std::pair<int16_t, int16_t>{1, 2}, {3, 3}, {4, 2}}) {
            SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col));
            // The cell comes back in twips and the text box is placed from it, while the
            // comparison is in whole pixels. Both sides have to round the same edges: the grid's
            // left 127 / 15 = 8.47 gives 8 and its top 3007 / 15 = 200.47 gives 200. Rounding
            // widths and heights on their own could leave a one-pixel strip of the cell uncovered.
            const ui::Rect cell = f.grd.cellFormRect(row, col);
            f.txtCount.move(cell.left, cell.top, cell.width, cell.height);
            const QRect covered = inDialog(child<QLineEdit>(dialog, "txtCount"), dialog);
            EXPECT_EQ(covered, QRect(grid.mapTo(&dialog, grid.cellRect(row, col).topLeft()),
                                     grid.cellRect(row, col).size()));
        }
    });
}

TEST_F(Renderer, KeysGoToTheFormFirst) {
    runInDialog(f.form, [&](QDialog& dialog) {
        auto& name = child<QLineEdit>(dialog, "txtName");
        QTest::mouseClick(&name, Qt::LeftButton);
        // QTest presses Shift as a key of its own before A, so the form sees 16 and then 65, both
        // with shift state 1.
        QTest::keyClick(&name, Qt::Key_A, Qt::ShiftModifier);
        QTest::keyClick(&name, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << "Enter presses no default button";
        QTest::keyClick(&name, Qt::Key_Escape);
        EXPECT_FALSE(f.form.isLoaded());
    });
    EXPECT_EQ(f.log, (Log{"txtName_Click", "KeyDown 16,1", "KeyDown 65,1", "KeyDown 13,0",
                          "KeyDown 27,0", "Unload code"}));
    EXPECT_EQ(f.txtName.text(), u"a") << "a key the form leaves alone goes on to the control";
}

TEST_F(Renderer, AccessKeysReachButtonsAndLabelBuddies) {
    runInDialog(f.form, [&](QDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
        EXPECT_TRUE(child<QLineEdit>(dialog, "txtName").hasFocus());
        EXPECT_EQ(child<QLabel>(dialog, "lblName").text(), "&Name:");
        // Qt presses a button by its access key for a moment before it clicks.
        QTest::keyClick(&dialog, Qt::Key_G, Qt::AltModifier);
        // Waiting on the log size works because the access keys add no KeyDown entry: the button's
        // click is entry 1 and the check box's is entry 2.
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.log.size() == 1; }));
        QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.log.size() == 2; }));
    });
    EXPECT_EQ(f.log, (Log{"cmdGo_Click", "chkFlag_Click 1", "Unload close box"}));
}

TEST_F(Renderer, TheCloseBoxUnloadsTheForm) {
    runInDialog(f.form, [&](QDialog& dialog) { dialog.close(); });
    EXPECT_EQ(f.log, (Log{"Unload close box"}));
    EXPECT_FALSE(f.form.isLoaded());
}

TEST_F(Renderer, AFailureInAHandlerClosesTheFormAndReachesTheCaller) {
    f.cmdGo.onClick([] { throw AutomationError(err::kInvalidCall, u"broken handler"); });
    try {
        // Qt does not support exceptions passing through its event loop, so the click returns
        // normally with the dialog already hidden, and the exception comes out of runInDialog
        // instead.
        runInDialog(f.form, [&](QDialog& dialog) {
            QTest::mouseClick(&child<QPushButton>(dialog, "cmdGo"), Qt::LeftButton);
            EXPECT_FALSE(dialog.isVisible());
        });
        ADD_FAILURE() << "the failure was lost";
    } catch (const AutomationError& error) {
        EXPECT_EQ(error.description(), u"broken handler");
    }
    EXPECT_FALSE(f.form.isLoaded());
    EXPECT_EQ(f.log, (Log{"Unload close box"}));
}

}  // namespace
}  // namespace kelvarin::qt

namespace kelvarin::test {
// Runs the tests of the ModalHostContract suite with QtModalHost as their type. googletest wants
// the instantiation in the suite's own namespace, hence the switch to kelvarin::test.
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, ModalHostContract, qt::QtModalHost);
}  // namespace kelvarin::test
