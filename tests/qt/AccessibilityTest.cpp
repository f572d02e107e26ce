// What assistive technology reads of the Qt widgets, through the interfaces Qt's accessibility
// bridge uses: the grid's table, its cells, headers, selection and focus, and the names of the
// other controls, on a small form and on the editor.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialog>
#include <QTest>
#include <cstddef>

#include "frontends/qt/GridWidget.h"
#include "tests/qt/DialogRunner.h"
#include "tests/qt/EditorSession.h"
#include "tests/qt/HostFunction.h"
#include "tests/support/AccessibleTestForm.h"

namespace kelvarin::qt {
namespace {

using test::child;
using test::runInDialog;

// Asks Qt's accessibility layer for the interface of live widgets and compares its answers with
// what the form shows. expectNames handles the controls that need no more than a name check. The
// grid test goes from the table interface to its cells, their headers and positions, then moves
// the focus and the marker to see that the same interface follows. The steps run inside the
// dialog's modal loop, where the widgets exist and can be found by object name.
struct NamedWidget {
    const char* widget;
    const char* name;
};

// Each widget's accessible name, as a screen reader asks for it.
template <std::size_t N>
void expectNames(QDialog& dialog, const NamedWidget (&rows)[N]) {
    // A missing widget throws from child and ends the test's steps. A missing interface leaves
    // this function through ASSERT_NE, so the later rows go unchecked while the caller carries on.
    for (const NamedWidget& row : rows) {
        SCOPED_TRACE(row.widget);
        QAccessibleInterface* control =
            QAccessible::queryAccessibleInterface(&child<QWidget>(dialog, row.widget));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->text(QAccessible::Name), row.name);
    }
}

TEST(Accessibility, TheGridIsATableWithHeadingsSelectionAndFocus) {
    kelvarin::test::AccessibleForm f;
    runInDialog(f.form, [&](QDialog& dialog) {
        auto& grid = child<GridWidget>(dialog, "grd");
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->role(), QAccessible::Table);
        EXPECT_EQ(table->text(QAccessible::Name), "Parameter List") << "its frame's caption";
        QAccessibleTableInterface* cells = table->tableInterface();
        ASSERT_NE(cells, nullptr) << "registered through the factory";
        EXPECT_EQ(cells->rowCount(), 2) << "the data rows";
        EXPECT_EQ(cells->columnCount(), 2) << "the data columns; the marker is the selection";
        EXPECT_EQ(cells->columnDescription(0), "Name");
        EXPECT_EQ(cells->columnDescription(1), "Data Type");
        // Accessible rows count from 0 without the heading row, so index 1 is the form's row 2.
        EXPECT_EQ(cells->selectedRows(), QList<int>{1}) << "the marked row";

        struct Row {
            const char* name;
            int row;
            int column;
            const char* text;
            bool selected;
        };
        // The two rows differ in row, column and marker, so a swapped index or a selection that
        // ignores the row would show.
        const Row rows[] = {
            {"first row", 0, 0, "alpha", false},
            {"marked row", 1, 1, "string", true},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            QAccessibleInterface* cell = cells->cellAt(row.row, row.column);
            ASSERT_NE(cell, nullptr);
            // The pointers are compared, not the contents: asking twice for a cell must give the
            // same object.
            EXPECT_EQ(cell, cells->cellAt(row.row, row.column)) << "one interface per cell";
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->text(QAccessible::Name), row.text);
            QAccessibleTableCellInterface* at = cell->tableCellInterface();
            ASSERT_NE(at, nullptr);
            EXPECT_EQ(at->rowIndex(), row.row);
            EXPECT_EQ(at->columnIndex(), row.column);
            EXPECT_EQ(at->isSelected(), row.selected);
            // The size is asserted first because the next check reads element 0.
            ASSERT_EQ(at->columnHeaderCells().size(), 1);
            EXPECT_EQ(at->columnHeaderCells()[0]->text(QAccessible::Name),
                      cells->columnDescription(row.column));
            EXPECT_EQ(at->table(), table);
            // The round trip through indexOfChild and child must end at the same cell. It assumes
            // no particular number for the index.
            EXPECT_EQ(table->child(table->indexOfChild(cell)), cell);
            // cellRect counts the heading row and marker column, hence the added 1: accessible
            // cell (1, 1) is grid cell (2, 2).
            const QRect drawn = grid.cellRect(static_cast<int16_t>(row.row + 1),
                                              static_cast<int16_t>(row.column + 1));
            // The accessible rectangle is in screen coordinates while cellRect is in the grid's
            // own, so the corner is mapped and the size kept.
            EXPECT_EQ(cell->rect(), QRect(grid.mapToGlobal(drawn.topLeft()), drawn.size()));
            EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        }
        EXPECT_EQ(cells->cellAt(2, 0), nullptr) << "past the last row";

        // The focus is put on another control first, so that a null focus child here means the
        // grid lacks the focus.
        f.txtCount.setFocus();
        EXPECT_EQ(table->focusChild(), nullptr) << "the grid has no focus yet";
        f.grd.setFocus();
        // From cell (1, 1) one Down reaches row 2, which is accessible cell (1, 0).
        f.grd.setRow(1);
        f.grd.setCol(1);
        QTest::keyClick(&grid, Qt::Key_Down);
        ASSERT_EQ(f.grd.row(), 2) << "the key moved the current cell";
        EXPECT_EQ(table->focusChild(), cells->cellAt(1, 0));
        EXPECT_TRUE(cells->cellAt(1, 0)->state().focused);
        EXPECT_FALSE(cells->cellAt(0, 0)->state().focused);
        // The texts change after the cell interfaces were handed out, so a name remembered from
        // the first query would fail. The old marker is cleared before the new one is set, which
        // leaves one marked row, index 0.
        f.grd.setText(2, 1, u"gamma");
        f.grd.setText(2, 0, u"");
        f.grd.setText(1, 0, u">>");
        EXPECT_EQ(cells->cellAt(1, 0)->text(QAccessible::Name), "gamma");
        EXPECT_EQ(cells->selectedRows(), QList<int>{0}) << "the marker moved";
    });
}

TEST(Accessibility, OtherControlsAreNamedByTheirCaptionsOrLabels) {
    kelvarin::test::AccessibleForm f;
    runInDialog(f.form, [&](QDialog& dialog) {
        // The text box and its spinner share one label, so both rows expect the same name.
        const NamedWidget rows[] = {
            {"chkR", "R Function"},
            {"txtCount", "Repeat Count:"},
            {"udCount", "Repeat Count:"},
        };
        expectNames(dialog, rows);
    });
}

// The editor itself: the grids read as their frames' captions, the spinner as its text box.
TEST(Accessibility, TheEditorsControlsReadAsTheirCaptionsLabelsAndFrames) {
    test::EditorSession session;
    // The dictionary must hold the function before run, which opens the editor on it and returns
    // once the dialog has closed.
    session.editFunction(test::smoothSeries());
    session.run([&](QDialog& dialog) {
        const NamedWidget rows[] = {
            {"txtFuncName", "Name:"},
            {"cbxRFunc", "R Function"},
            {"radAgg", "Aggregation: Process table with dimensionality"},
            {"grdParams", "Parameter List"},
            {"udRepCnt", "Repeat Count:"},
            {"grdProps", "Property List"},
            {"cmdHelp", "Help"},
        };
        expectNames(dialog, rows);
    });
}

}  // namespace
}  // namespace kelvarin::qt
