// The editor on screen as people use it, with real keys and clicks: the grids from the keyboard
// (Delete on the row the keys reached), F1, Enter on a focused button, clicks beside the cells,
// in-cell editors inside their grid, a rejected value selected again, typed list entries, and the
// focus the form knows and shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "component/ComponentState.h"
#include "component/KeyScheme.h"
#include "editor/frmFuncDlg.h"
#include "tests/qt/EditorSession.h"

namespace kelvarin::qt::test {
namespace {

// Works the editor through whichever widget has the focus, as a keyboard does, and compares the Qt
// widgets with the form model behind them. The fixture loads a function with four parameters, and
// session.run opens the editor on it. press and typeKeys look the focus up at each call, so a step
// that moves the focus also redirects the keys after it. Some tests run the dialog several times
// on one dictionary and expect the loaded function each time, because their steps do not end with
// OK.
constexpr int16_t kNameCol = 1;
constexpr int16_t kTypeCol = 2;
constexpr int16_t kDescCol = 4;

void clickCell(GridWidget& grid, int16_t row, int16_t col) {
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRect(row, col).center());
}

// Keys go where Qt sends them: to the widget with the focus.
void press(int key, Qt::KeyboardModifiers modifiers = {}) {
    // With no focused widget the assertion leaves this helper and the steps go on, so the checks
    // after it may fail too.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

// All the letters go to the widget focused at the start, even if the first one opens an editor
// elsewhere. Text meant for an editor is therefore typed once that editor has the focus.
void typeKeys(const char* text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, text);
}

class EditorUseOnScreen : public ::testing::Test {
  protected:
    // The function is in the dictionary before the test body starts, so a test can call run at
    // once.
    EditorUseOnScreen() { session.editFunction(weightedMean()); }
    static frmFuncDlg& editor() { return FuncDlg(); }
    EditorSession session;
};

TEST_F(EditorUseOnScreen, TheGridsKeysMoveTheCellAndOpenItsEditor) {
    struct Row {
        const char* name;
        int key;
        const char* typed;
        QString text;  // the editor's text afterwards
        bool selectedAll;
    };
    // Enter and F2 open the editor with the cell's text all selected. A letter replaces that text
    // instead, so "label" becomes "z" with nothing selected.
    const Row rows[] = {
        {"Enter", Qt::Key_Return, nullptr, "label", true},
        {"F2", Qt::Key_F2, nullptr, "label", true},
        {"a typed letter", 0, "z", "z", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        session.run([&](QDialog& dialog) {
            GridWidget& params = gridWidget(dialog, "grdParams");
            params.setFocus(Qt::TabFocusReason);  // as Tab brings it there
            EXPECT_TRUE(editor().grdParams.hasFocus()) << "the form heard of the focus move";
            // The grid starts in row 1, so two Downs reach row 3; Right and Left then end in
            // column 1.
            press(Qt::Key_Down);
            press(Qt::Key_Down);
            press(Qt::Key_Right);
            press(Qt::Key_Left);
            EXPECT_EQ(editor().grdParams.row(), 3);
            EXPECT_EQ(editor().grdParams.col(), 1);
            // The typed row has 0 as its key, which must not be pressed, so the text is tested
            // first.
            if (row.typed != nullptr) {
                typeKeys(row.typed);
            } else {
                press(row.key);
            }
            // The widget belongs to this run's dialog, so it is looked up again in each round.
            auto& edit = child<QLineEdit>(dialog, "edtGrid");
            ASSERT_TRUE(edit.isVisible());
            EXPECT_TRUE(edit.hasFocus());
            EXPECT_EQ(edit.text(), row.text);
            EXPECT_EQ(edit.hasSelectedText(), row.selectedAll);
            EXPECT_EQ(inDialog(edit, dialog).topLeft(),
                      cellInDialog(params, 3, kNameCol, dialog).topLeft());
        });
    }
}

// The row the keys reach is the one Delete acts on, not the one a click marked before.
TEST_F(EditorUseOnScreen, DeleteActsOnTheRowTheGridKeysReached) {
    struct Row {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        int16_t reached;
        const char16_t* deleted;
    };
    // From row 1, Down reaches row 2, while Page Down and Ctrl+End both reach row 4, the last of
    // the four parameters.
    const Row rows[] = {
        {"down", Qt::Key_Down, {}, 2, u"weights"},
        {"page down", Qt::Key_PageDown, {}, 4, u"mean"},
        {"ctrl+end", Qt::Key_End, Qt::ControlModifier, 4, u"mean"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        session.run([&](QDialog& dialog) {
            GridWidget& params = gridWidget(dialog, "grdParams");
            params.setFocus(Qt::TabFocusReason);
            // The expected rows in the table hold just for a start in row 1.
            ASSERT_EQ(editor().grdParams.row(), 1);
            press(row.key, row.modifiers);
            EXPECT_EQ(editor().grdParams.row(), row.reached);
            EXPECT_EQ(editor().grdParams.text(row.reached, 0), u">>") << "the marker followed";
            EXPECT_FALSE(child<QLineEdit>(dialog, "edtGrid").isVisible()) << "no editor opens";
            QTest::mouseClick(&child<QPushButton>(dialog, "cmdDelParam"), Qt::LeftButton);
            // Four parameters less one leave three, which is also the range the loop below reads.
            ASSERT_EQ(editor().state().oFunc->paramCnt(), 3);
            for (int16_t r = 1; r <= 3; ++r)
                EXPECT_NE(editor().grdParams.text(r, kNameCol), row.deleted);
        });
    }
}

// F1 asks for the editor's help topic wherever the focus is, as the Help button does.
TEST_F(EditorUseOnScreen, F1AsksForTheHelpTopicWhereverTheFocusIs) {
    const char* const focused[] = {"txtFuncName", "grdParams", "OKButton"};
    for (const char* name : focused) {
        SCOPED_TRACE(name);
        // The transcript outlives each run, so it is emptied to let every round count its own
        // entries.
        session.fakes.transcript->clear();
        session.run([&](QDialog& dialog) {
            // After the entry object's creation, which forgets the help file.
            gbHelpAvailable(true);
            gsHelpFile(u"/v/FunctionPluginHelp.chm");
            child<QWidget>(dialog, name).setFocus(Qt::TabFocusReason);
            press(Qt::Key_F1);
            EXPECT_TRUE(dialog.isVisible());
        });
        // One entry means that the key press asked for help once and showed no message besides. It
        // also makes reading element 0 valid.
        ASSERT_EQ(session.fakes.transcript->entries().size(), 1U);
        // get_if gives null when the entry is of another kind, which the next assertion catches.
        const auto* help =
            std::get_if<kelvarin::test::HelpShown>(&session.fakes.transcript->entries()[0]);
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->context, 1011) << "the topic for editing a function";
    }
}

TEST_F(EditorUseOnScreen, EnterOnTheFocusedOkRunsOk) {
    session.run([&](QDialog& dialog) {
        clickCell(gridWidget(dialog, "grdParams"), 1, kNameCol);
        typeKeys("amounts");
        press(Qt::Key_Return);  // commits and moves the focus to OK
        auto& ok = child<QPushButton>(dialog, "OKButton");
        EXPECT_TRUE(ok.hasFocus());
        EXPECT_TRUE(dialog.isVisible());
        // Qt draws the focus frame when the window carries this attribute, so the focus must have
        // moved as if by keyboard.
        EXPECT_TRUE(dialog.testAttribute(Qt::WA_KeyboardFocusChange)) << "its focus frame shows";
        // press finds OK focused now, so this second Enter reaches the button and not the in-cell
        // editor.
        press(Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(session.sd->exists(Text(keys::kOK)));
    EXPECT_EQ(session.sd->item(numberedKey(keys::kParamName, 1)), Variant(u"amounts"));
}

TEST_F(EditorUseOnScreen, SpaceOnAFocusedButtonPressesItOnce) {
    session.run([&](QDialog& dialog) {
        auto& add = child<QPushButton>(dialog, "cmdAddProp");
        add.setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        // Pressing and releasing the key must count as one click: a second one would take the
        // count past 5.
        EXPECT_EQ(editor().state().oFunc->propCnt(), 5);
        EXPECT_TRUE(child<QLineEdit>(dialog, "edtGrid").hasFocus()) << "the new name's editor";
    });
}

TEST_F(EditorUseOnScreen, AClickBesideTheCellsKeepsTheEditorAndItsKeys) {
    session.run([&](QDialog& dialog) {
        GridWidget& params = gridWidget(dialog, "grdParams");
        clickCell(params, 2, kNameCol);
        auto& edit = child<QLineEdit>(dialog, "edtGrid");
        ASSERT_TRUE(edit.hasFocus());
        // The point is 20 pixels below the centre of the last row. The assertion after it confirms
        // that no cell lies there, without which the test would be an ordinary cell click.
        const QPoint below = params.cellRect(4, kNameCol).center() + QPoint(0, 20);
        ASSERT_FALSE(params.cellAt(below).has_value()) << "below the last row";
        QTest::mouseClick(&params, Qt::LeftButton, {}, below);
        EXPECT_TRUE(edit.isVisible());
        EXPECT_TRUE(edit.hasFocus());
        // The click selects the whole text again, so the "w" typed next replaces "weights" instead
        // of adding to it.
        EXPECT_EQ(edit.selectedText(), "weights");
        typeKeys("w");
        EXPECT_EQ(edit.text(), "w");
        // The model's text box must follow the widget at each key, before anything is committed.
        EXPECT_EQ(editor().edtGrid.text(), u"w");
    });
}

TEST_F(EditorUseOnScreen, AnInCellEditorShowsOnlyInsideItsGridsCellArea) {
    session.run([&](QDialog& dialog) {
        GridWidget& props = gridWidget(dialog, "grdProps");
        // The description column shows only in part until the grid is scrolled.
        const QPoint inView = props.cellRect(1, kDescCol).intersected(props.clientRect()).center();
        QTest::mouseClick(&props, Qt::LeftButton, {}, inView);
        auto& edit = child<QLineEdit>(dialog, "edtGrid");
        ASSERT_TRUE(edit.isVisible());
        // The grid's cell area is converted to dialog coordinates, the same ones in which the
        // editor's place is measured.
        const QRect area(props.mapTo(&dialog, props.clientRect().topLeft()),
                         props.clientRect().size());
        const QRect placed = inDialog(edit, dialog);
        // Unless the placement runs past the right edge there is nothing to cut off, and the
        // checks below would prove nothing.
        ASSERT_GT(placed.right(), area.right()) << "the placement runs past the grid";
        // A mask is in the widget's own coordinates, so it is moved by the editor's corner before
        // the comparison.
        const QRect shown = edit.mask().boundingRect().translated(placed.topLeft());
        // In Qt an empty mask means that the widget is drawn whole, so it has to be ruled out
        // here. After the move to a cell that fits, it is the expected state.
        EXPECT_FALSE(edit.mask().isEmpty());
        EXPECT_TRUE(area.contains(shown)) << "drawn inside the cell area";
        EXPECT_EQ(shown.left(), placed.left());

        clickCell(props, 1, kNameCol);
        EXPECT_TRUE(edit.mask().isEmpty()) << "a cell that fits is drawn whole";
    });
}

TEST_F(EditorUseOnScreen, ARejectedNameIsSelectedAgainWhicheverWayItWasLeft) {
    session.run([&](QDialog& dialog) {
        clickCell(gridWidget(dialog, "grdParams"), 2, kNameCol);
        auto& edit = child<QLineEdit>(dialog, "edtGrid");
        typeKeys("bad name");
        // The first option comes up twice, so going back to an option tried before is covered too.
        for (const char* option : {"radSimple", "radTable", "radSimple"}) {
            SCOPED_TRACE(option);
            // Each click tries to leave the cell, and the refusal brings the focus back with the
            // text selected.
            QTest::mouseClick(&child<QRadioButton>(dialog, option), Qt::LeftButton);
            EXPECT_TRUE(edit.hasFocus());
            EXPECT_EQ(edit.selectedText(), "bad name") << "typing replaces the bad value";
        }
        press(Qt::Key_Return);
        EXPECT_EQ(edit.selectedText(), "bad name");
        QTest::mouseClick(&child<QPushButton>(dialog, "cmdAddParam"), Qt::LeftButton);
        EXPECT_EQ(edit.selectedText(), "bad name");
    });
    // Three option clicks, one Enter and one click on the add button make five refusals, each with
    // one message.
    EXPECT_EQ(session.fakes.transcript->messages().size(), 5U);
}

TEST_F(EditorUseOnScreen, TypingAnEntrysNameIntoTheListChoosesIt) {
    session.run([&](QDialog& dialog) {
        clickCell(gridWidget(dialog, "grdParams"), 3, kTypeCol);
        auto& list = child<QComboBox>(dialog, "cbGrid");
        ASSERT_TRUE(list.isVisible());
        // The list's current text is selected so that the typed word replaces it.
        list.lineEdit()->selectAll();
        typeKeys("vector");
        QTest::mouseClick(&child<QLineEdit>(dialog, "txtFuncDesc"), Qt::LeftButton);
        EXPECT_FALSE(list.isVisible());
        // The typed "vector" is stored as "Vector": the match ignores case and takes the entry's
        // own spelling.
        EXPECT_EQ(editor().grdParams.text(3, kTypeCol), u"Vector");
    });
    EXPECT_TRUE(session.fakes.transcript->messages().empty());
}

TEST_F(EditorUseOnScreen, TheFormKnowsWhereTabAccessKeysAndClicksPutTheFocus) {
    session.run([&](QDialog& dialog) {
        auto& name = child<QLineEdit>(dialog, "txtFuncName");
        QTest::mouseClick(&name, Qt::LeftButton);
        EXPECT_TRUE(editor().txtFuncName.hasFocus());
        press(Qt::Key_Tab);
        const ui::Control* afterTab = editor().form().focused();
        ASSERT_NE(afterTab, nullptr);
        // No particular next control is expected. The form and Qt must agree on which one has the
        // focus, matched by name.
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(),
                  toUtf8(afterTab->name()));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_TRUE(editor().txtFuncName.hasFocus());
        QTest::keyClick(&dialog, Qt::Key_E, Qt::AltModifier);  // "D&escription:"
        EXPECT_TRUE(editor().txtFuncDesc.hasFocus());
        EXPECT_TRUE(child<QLineEdit>(dialog, "txtFuncDesc").hasFocus());
        // "A&ggregation": Qt clicks the option a moment later; its handler moves the focus to OK.
        QTest::keyClick(&dialog, Qt::Key_G, Qt::AltModifier);
        // The option's click comes from a timer, so the focus is waited for and not read at once.
        EXPECT_TRUE(QTest::qWaitFor([] { return editor().OKButton.hasFocus(); }));
        EXPECT_TRUE(child<QPushButton>(dialog, "OKButton").hasFocus());
        EXPECT_TRUE(dialog.testAttribute(Qt::WA_KeyboardFocusChange));
    });
}

TEST_F(EditorUseOnScreen, AFocusedGridShowsItsFocusAlsoWithItsCurrentCellOutOfView) {
    session.run([&](QDialog& dialog) {
        GridWidget& props = gridWidget(dialog, "grdProps");
        props.setFocus(Qt::TabFocusReason);
        press(Qt::Key_Right);  // the current cell is (1, 1)
        const QRect client = props.clientRect();
        // One pixel is sampled at the left edge of the cell area, halfway down.
        const QPoint edge(client.left(), client.center().y());
        const QColor highlight = props.palette().color(QPalette::Highlight);
        // While the current cell is in view the edge keeps its usual colour, which gives the later
        // check its contrast.
        EXPECT_NE(props.grab().toImage().pixelColor(edge), highlight);
        props.horizontalBar().triggerAction(QAbstractSlider::SliderToMaximum);
        // Confirms that scrolling to the far right has hidden column 1, where the current cell is.
        ASSERT_FALSE(editor().grdProps.colIsVisible(1));
        EXPECT_EQ(props.grab().toImage().pixelColor(edge), highlight);
    });
}

TEST_F(EditorUseOnScreen, TheDialogCannotBeMinimisedOrMaximisedAndComesBackIfItIs) {
    session.run([&](QDialog& dialog) {
        const Qt::WindowFlags flags = dialog.windowFlags();
        // Qt keeps the window type in the low bits of the flags, so the mask separates it from the
        // button hints.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        // A window manager that ignores the hint and minimizes it gets it back.
        dialog.setWindowState(Qt::WindowMinimized);
        // The dialog is restored while events are processed, so the test waits for it and then
        // checks that it was not closed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isMinimized(); }));
        EXPECT_TRUE(dialog.isVisible());
    });
}

}  // namespace
}  // namespace kelvarin::qt::test
