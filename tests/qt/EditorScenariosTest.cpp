// The editor on screen, driven by clicks and keys on its real widgets: adding a parameter and
// committing it to the host dictionary, a rejected name, Escape, and where the in-cell editors
// sit over the cells.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "component/KeyScheme.h"
#include "editor/frmFuncDlg.h"
#include "frontends/qt/ScreenScale.h"
#include "tests/qt/EditorSession.h"

namespace kelvarin::qt::test {
namespace {

using kelvarin::test::MessageShown;

// Plays user sessions on the editor's dialog and checks the widgets, the recorded messages and the
// host dictionary. A test loads a function with editFunction and hands its steps to session.run.
// What reached the dictionary is read after run returns, when the dialog has closed. Inside the
// steps, clicks on grid cells bring up the shared in-cell editors edtGrid and cbGrid, which are
// moved from cell to cell. The last test compares their pixels with the model's placements.
constexpr int16_t kNameCol = 1;
constexpr int16_t kDataTypeCol = 3;

void click(QDialog& dialog, const char* button) {
    QTest::mouseClick(&child<QPushButton>(dialog, button), Qt::LeftButton);
}

// The click goes to the grid widget at the cell's centre, in the grid's coordinates. The centre
// must therefore be in view; a caller that scrolls has to check this first.
void clickCell(GridWidget& grid, int16_t row, int16_t col) {
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRect(row, col).center());
}

// Picks an entry from the open combo box's drop-down list with the mouse, as a person does.
void pickFromDropDown(QComboBox& combo, const QString& entry) {
    // findText gives -1 for an unknown entry. The assertion then leaves this helper alone, and the
    // test's steps go on.
    const int index = combo.findText(entry);
    ASSERT_GE(index, 0) << qPrintable(entry);
    combo.showPopup();
    QAbstractItemView* list = combo.view();
    // The drop-down list is a window of its own and must be on screen before its entries can be
    // clicked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // The list ignores a release that follows its opening press too closely.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // visualRect is in the coordinates of the list's viewport, so the mouse events go to the
    // viewport and not to the list.
    const QPoint at = list->visualRect(list->model()->index(index, 0)).center();
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The value under a key, as the dictionary holds it.
Variant valueOf(const HostDictionary& oSD, const Text& key) {
    // Index i of the keys belongs to index i of the items. An absent key gives a default Variant,
    // so the caller's comparison fails instead of the lookup.
    const std::vector<Variant> keys = oSD.keys();
    const std::vector<Variant> items = oSD.items();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].bstr() == key)
            return items[i];
    }
    return {};
}

// The test framework builds a new fixture for each test, so dictionary changes and recorded
// messages do not carry over.
class EditorOnScreen : public ::testing::Test {
  protected:
    EditorSession session;
};

TEST_F(EditorOnScreen, AnAddedParameterWithItsNameAndDataTypeReachesTheDictionaryOnOk) {
    session.editFunction(weightedMean());
    session.run([&](QDialog& dialog) {
        GridWidget& params = gridWidget(dialog, "grdParams");
        click(dialog, "cmdAddParam");
        auto& name = child<QLineEdit>(dialog, "edtGrid");
        ASSERT_TRUE(name.isVisible());
        EXPECT_TRUE(name.hasFocus());
        EXPECT_TRUE(name.text().startsWith("param"));
        EXPECT_EQ(name.selectedText(), name.text()) << "the proposed name, ready to be typed over";
        // The whole proposed name is selected, so the first letter typed replaces it.
        QTest::keyClicks(&name, "scale");

        // The function starts with four parameters, so the added one is in row 5. This one click
        // both commits the name and opens the type list.
        clickCell(params, 5, kDataTypeCol);
        EXPECT_FALSE(name.isVisible()) << "the name was committed";
        auto& types = child<QComboBox>(dialog, "cbGrid");
        ASSERT_TRUE(types.isVisible());
        EXPECT_TRUE(types.hasFocus());
        pickFromDropDown(types, "string");
        EXPECT_EQ(types.currentText(), "string");

        click(dialog, "OKButton");
        EXPECT_FALSE(dialog.isVisible()) << "OK closed the dialog";
    });
    const HostDictionary& sd = *session.sd;
    // Keys are numbered from 1 as the rows are, so row 5 is stored under number 5.
    EXPECT_EQ(valueOf(sd, numberedKey(keys::kParamName, 5)), Variant(u"scale"));
    // The dictionary holds the type's number, not the word "string" picked from the list.
    EXPECT_EQ(valueOf(sd, numberedKey(keys::kDataType, 5)), Variant(int32_t{daBstr}));
    EXPECT_EQ(valueOf(sd, Text(keys::kParamCount)), Variant(int16_t{5}));
    EXPECT_EQ(valueOf(sd, Text(keys::kFPType)), Variant(int32_t{ftNNGeneric}))
        << "a string parameter makes the function non-numeric";
    // back() needs at least one key. The OK key is expected last, after the function's own data.
    ASSERT_FALSE(sd.keys().empty());
    EXPECT_EQ(sd.keys().back(), Variant(u"OK"));
    EXPECT_TRUE(session.fakes.transcript->messages().empty());
}

TEST_F(EditorOnScreen, ARejectedNameKeepsTheEditorOverItsCellWithTheFocus) {
    session.editFunction(weightedMean());
    session.run([&](QDialog& dialog) {
        GridWidget& params = gridWidget(dialog, "grdParams");
        clickCell(params, 2, kNameCol);
        auto& name = child<QLineEdit>(dialog, "edtGrid");
        ASSERT_TRUE(name.isVisible());
        // The editor's place is noted before the refusal, to show afterwards that it did not move.
        const QRect placed = inDialog(name, dialog);
        QTest::keyClicks(&name, "bad name");

        // Leaving the cell tries to commit "bad name". The refusal records one message, and the
        // click has no further effect, so the type list stays closed.
        clickCell(params, 3, kDataTypeCol);
        EXPECT_EQ(session.fakes.transcript->messages().size(), 1U) << "the name's message";
        EXPECT_TRUE(name.isVisible());
        EXPECT_TRUE(name.hasFocus());
        EXPECT_EQ(name.text(), "bad name");
        EXPECT_EQ(inDialog(name, dialog), placed);
        EXPECT_EQ(placed.topLeft(), cellInDialog(params, 2, kNameCol, dialog).topLeft());
        EXPECT_FALSE(child<QComboBox>(dialog, "cbGrid").isVisible()) << "the click did nothing";

        // Enter takes the same check as leaving the cell. Messages add up over the session, so the
        // second refusal makes the count 2.
        QTest::keyClick(&name, Qt::Key_Return);
        EXPECT_EQ(session.fakes.transcript->messages().size(), 2U) << "Enter commits too";
        EXPECT_TRUE(name.hasFocus());
        EXPECT_TRUE(dialog.isVisible());
    });
}

TEST_F(EditorOnScreen, EscapeClosesTheDialogAndWritesNothing) {
    session.editFunction(weightedMean());
    // Taken after editFunction, so the copy holds the loaded function and any later write shows as
    // a difference.
    const std::vector<Variant> before = session.sd->items();
    session.run([&](QDialog& dialog) {
        clickCell(gridWidget(dialog, "grdParams"), 1, kNameCol);
        auto& name = child<QLineEdit>(dialog, "edtGrid");
        // The new name is still uncommitted in the open editor when Escape arrives.
        QTest::keyClicks(&name, "renamed");
        QTest::keyClick(&name, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(session.sd->items(), before);
    EXPECT_FALSE(session.sd->exists(Text(keys::kOK)));
}

TEST_F(EditorOnScreen, TheCloseBoxWritesNothing) {
    session.editFunction(weightedMean());
    const std::vector<Variant> before = session.sd->items();
    session.run([&](QDialog& dialog) {
        clickCell(gridWidget(dialog, "grdProps"), 1, kNameCol);
        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(session.sd->items(), before);
}

// Each open editor is drawn exactly where the model puts it; where the model puts it on the
// cell (in twips), it covers the cell's pixels exactly, however the edges round. The editor's
// designed placement tables put some editors up to 25 twips beside their cells; those are
// drawn where the tables put them.
TEST_F(EditorOnScreen, InCellEditorsAreDrawnWhereTheModelPlacesThemAndOverTheirCells) {
    session.editFunction(weightedMean());
    const ui::TwipsScale scale;
    // This is the form that run shows, so the steps can read the model's side through it while
    // they click on the widgets.
    frmFuncDlg& editor = FuncDlg();
    // Counts how often the exact comparison ran, so the test cannot pass by skipping it for every
    // cell.
    int exactCells = 0;
    session.run([&](QDialog& dialog) {
        for (const char* gridName : {"grdParams", "grdProps"}) {
            GridWidget& grid = gridWidget(dialog, gridName);
            const ui::Grid& model = *editor.form().findAs<ui::Grid>(fromUtf8(gridName));
            for (const bool scrolled : {false, true}) {
                if (scrolled) {
                    // Without a visible scroll bar the second pass would repeat the first.
                    if (grid.horizontalBar().isHidden())
                        continue;
                    grid.horizontalBar().triggerAction(QAbstractSlider::SliderToMaximum);
                }
                for (int16_t row = 1; row <= 3; ++row) {
                    // Starting at leftCol skips the columns that have been scrolled off to the
                    // left.
                    for (int16_t col = model.leftCol(); col <= 4; ++col) {
                        // The click aims at the centre, so a cell is tried when its centre is in
                        // view, even if an edge is cut off.
                        if (!grid.clientRect().contains(grid.cellRect(row, col).center()))
                            continue;
                        SCOPED_TRACE(std::string(gridName) + (scrolled ? " scrolled " : " ") +
                                     std::to_string(row) + "," + std::to_string(col));
                        clickCell(grid, row, col);
                        // The model tells which editor the click opened. The cast gives the
                        // branches of the conditional a common pointer type.
                        const ui::Control* open =
                            editor.edtGrid.visible()
                                ? static_cast<const ui::Control*>(&editor.edtGrid)
                            : editor.cbGrid.visible() ? &editor.cbGrid
                                                      : nullptr;
                        if (open == nullptr)
                            continue;  // a cell that opens no editor
                        // The widget carries the model control's name as its object name, which
                        // links the two sides.
                        const QRect drawn =
                            inDialog(child<QWidget>(dialog, toUtf8(open->name()).c_str()), dialog);
                        EXPECT_EQ(drawn, toQRect(scale.rect(open->formRect())));
                        const ui::Rect placed = open->formRect();
                        const ui::Rect cell = model.cellFormRect(row, col);
                        // Height is left out of the condition, and so the pixel check below
                        // compares the corner and the width alone.
                        if (placed.left == cell.left && placed.top == cell.top &&
                            placed.width == cell.width) {
                            const QRect covered = cellInDialog(grid, row, col, dialog);
                            // A width rounded on its own can miss the cell by a pixel. At 15 twips
                            // to the pixel, say, edges at 22 and 44 round to 1 and 3, two pixels
                            // apart, while the width of 22 rounds to 1.
                            EXPECT_EQ(drawn.topLeft(), covered.topLeft());
                            EXPECT_EQ(drawn.width(), covered.width());
                            ++exactCells;
                        }
                    }
                }
            }
        }
    });
    // Rows 1 to 3 of the name column in the parameter grid already give three.
    EXPECT_GE(exactCells, 3) << "the parameter names at least are placed on their cells";
}

}  // namespace
}  // namespace kelvarin::qt::test
