// What a renderer asks of a grid and its form: where General-aligned text goes, where the scroll
// bars lie and what they run through, the cell under a pixel, and which grid hosts a control
// laid over its cells.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "automation/LocaleInfo.h"
#include "tests/ui/SampleForm.h"
#include "ui/GridPixels.h"
#include "ui/TwipsScale.h"

namespace kelvarin::ui {
namespace {

using test::SampleForm;

// The rows share cell (1, 1), so each writes both its text and its alignment. Under General the
// text decides: a number goes right and centred, other text or none goes left and centred. An
// alignment set explicitly comes back as it was set, whatever the text.
TEST(GridCells, GeneralAlignmentReadsNumbersAsTheFormsLocaleWritesThem) {
    struct Row {
        const char* name;
        const char16_t* text;
        CellAlignment alignment;
        CellAlignment effective;
    };
    const Row rows[] = {
        {"decimal comma", u"1,5", CellAlignment::General, CellAlignment::RightCenter},
        {"negative", u"-2", CellAlignment::General, CellAlignment::RightCenter},
        {"spaces around", u" 42 ", CellAlignment::General, CellAlignment::RightCenter},
        {"word", u"smooth.R", CellAlignment::General, CellAlignment::LeftCenter},
        {"number and unit", u"1,5 kg", CellAlignment::General, CellAlignment::LeftCenter},
        {"empty", u"", CellAlignment::General, CellAlignment::LeftCenter},
        {"set alignment wins", u"1,5", CellAlignment::LeftBottom, CellAlignment::LeftBottom},
        {"set alignment on text", u"x", CellAlignment::RightTop, CellAlignment::RightTop},
    };
    SampleForm f;
    // German uses the comma as decimal separator, so "1,5" counts as a number here; the same text
    // could read differently under another locale.
    f.form.setLocale(LocaleInfo::deDE());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        f.grd.setText(1, 1, row.text);
        f.grd.setCellAlignment(1, 1, row.alignment);
        EXPECT_EQ(f.grd.effectiveAlignment(1, 1), row.effective);
    }
    f.grd.setText(1, 1, u"1.5e");
    // The last table row left the cell at RightTop, so General must be restored before the text
    // can decide again. "1.5e" starts like a number, but the loose e keeps it on the left.
    f.grd.setCellAlignment(1, 1, CellAlignment::General);
    EXPECT_EQ(f.grd.effectiveAlignment(1, 1), CellAlignment::LeftCenter);
}

TEST(GridScreen, TheBarsTakeTheEdgesTheCellAreaLeaves) {
    SampleForm f;
    // Twenty rows and twelve columns overflow the grid in both directions, which brings up both
    // bars.
    f.grd.setRows(20);
    f.grd.setCols(12);
    const GridPixels at96(f.grd, TwipsScale(96));
    const std::optional<ScrollBarPlacement> vertical = at96.verticalBar();
    const std::optional<ScrollBarPlacement> horizontal = at96.horizontalBar();
    // An ASSERT rather than an EXPECT, because the lines below dereference both optionals.
    ASSERT_TRUE(vertical && horizontal);
    const PixelRect client = at96.clientRect();
    EXPECT_EQ(vertical->rect.left, client.right());
    EXPECT_EQ(vertical->rect.bottom(), horizontal->rect.top) << "the corner stays free";
    EXPECT_EQ(horizontal->rect.top, client.bottom());
    EXPECT_EQ(horizontal->rect.right(), client.right());
    EXPECT_EQ(vertical->rect.right(), at96.insideBorder().right());
    // Row 0 is the heading and does not scroll, so the range starts at 1. It ends at the largest
    // top row the grid accepts, not at its last row.
    EXPECT_EQ(vertical->first, 1);
    EXPECT_EQ(vertical->last, f.grd.maxTopRow());
    EXPECT_EQ(vertical->page, f.grd.rowsInView());
    EXPECT_EQ(horizontal->page, 1);

    f.grd.setTopRow(5);
    // at96 was built before the scroll yet reports 5: it reads the grid at the call, while the
    // placements copied above keep their old values.
    EXPECT_EQ(at96.verticalBar()->position, 5);
    f.grd.setScrollBars(ScrollBars::Vertical);
    EXPECT_FALSE(at96.horizontalBar());
    EXPECT_EQ(at96.verticalBar()->rect.bottom(), at96.insideBorder().bottom())
        << "alone, it runs the whole height";
}

TEST(GridScreen, APixelHitsTheCellPaintedOnTop) {
    SampleForm f;
    f.grd.setRows(20);
    // An inch has 1440 twips, so a pixel covers 15, 12 and 10 twips at these three settings.
    for (const double dpi : {96.0, 120.0, 144.0}) {
        SCOPED_TRACE(dpi);
        // The previous pass ended with row 2 on top; cell (2, 3) is measured from the unscrolled
        // position.
        f.grd.setTopRow(1);
        const GridPixels pixels(f.grd, TwipsScale(dpi));
        const PixelRect cell = pixels.cellRect(2, 3);
        EXPECT_EQ(pixels.cellAt(cell.left, cell.top), (CellRef{2, 3}));
        // right() and bottom() are the first pixels outside the rectangle, so the last ones inside
        // are one less.
        EXPECT_EQ(pixels.cellAt(cell.right() - 1, cell.bottom() - 1), (CellRef{2, 3}));
        EXPECT_EQ(pixels.cellAt(cell.right(), cell.top), (CellRef{2, 4}))
            << "cells that share an edge in twips share it in pixels";
        f.grd.setTopRow(2);
        const PixelRect under = pixels.cellRect(1, 3);
        // The probed pixel lies inside row 1's own rectangle, so only the painting order can make
        // the answer row 0.
        EXPECT_EQ(pixels.cellAt(under.left + 1, under.top + under.height / 2), (CellRef{0, 3}))
            << "row 1, scrolled out, lies under the heading row";
        const PixelRect bar = pixels.verticalBar()->rect;
        EXPECT_EQ(pixels.cellAt(bar.left + 1, bar.top + 1), std::nullopt);
    }
}

TEST(FormHosting, AnInCellEditorBelongsToTheGridWhoseCellAreaHoldsItsCorner) {
    struct Row {
        const char* name;
        const char* control;
        // Where the control's top-left corner goes; the cell area starts 15 twips inside.
        Twips dx;
        Twips dy;
        bool hosted;
        // The defaults let a row name these two only when something is hidden.
        bool gridHidden = false;
        bool controlHidden = false;
    };
    const Row rows[] = {
        {"text box on a cell", "txtName", 600, 300, true},
        {"combo box on a cell", "cboType", 600, 300, true},
        {"on the first pixel of the cell area", "txtName", 15, 15, true},
        {"on the border", "txtName", 0, 300, false},
        {"on the vertical bar", "txtName", 5000 - 100, 300, false},
        {"below the grid", "txtName", 600, 1500, false},
        {"a label", "lblName", 600, 300, false},
        {"a hidden text box", "txtName", 600, 300, false, false, true},
        {"over a hidden grid", "txtName", 600, 300, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Moving and hiding change the form, so each row starts from a new one.
        SampleForm f;
        // Enough rows to show the vertical bar, which one of the rows places its control on.
        f.grd.setRows(20);
        Control& control = *f.form.find(fromUtf8(row.control));
        const Rect grid = f.grd.formRect();
        control.move(grid.left + row.dx, grid.top + row.dy);
        control.setVisible(!row.controlHidden);
        f.grd.setVisible(!row.gridHidden);
        EXPECT_EQ(f.form.gridHosting(control), row.hosted ? &f.grd : nullptr);
    }
}

}  // namespace
}  // namespace kelvarin::ui
