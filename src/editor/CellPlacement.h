// Where the shared in-cell editors go over a cell of the parameter or the property grid.
#pragma once

#include <cstdint>

#include "automation/Text.h"
#include "ui/ComboBox.h"
#include "ui/Control.h"
#include "ui/Geometry.h"
#include "ui/Grid.h"
#include "ui/TextBox.h"

namespace kelvarin {

// An editor's place over a cell, in the form's client coordinates (twips). The editor keeps
// its own height.
struct CellPlacement {
    ui::Twips left = 0;
    ui::Twips top = 0;
    ui::Twips width = 0;
    // The grid's first visible data column when the placement was taken.
    int16_t firstVisibleCol = 1;

    friend bool operator==(const CellPlacement&, const CellPlacement&) = default;
};

// The placement over data cell (row, col), col 1 to 4, at the grid's current scroll position.
//
// It comes from the grid's own cell rectangle, so it follows any layout: the cell's left and
// top, and its width as far as the cell shows left of the client area's right edge. While the
// grid keeps the geometry the dialog was designed with (its place on the form, its column
// widths and its row heights), the designed placement tables give the result instead: they
// differ from the computed cells by up to 25 twips and are what the designed dialog shows,
// including the I/O column's 265 twips of extra width while at most four parameters leave
// the vertical scroll bar away. In that case a row whose place among the visible rows lies
// outside the tables' entries 0 to 5 raises error 9.
CellPlacement paramCellPlacement(const ui::Grid& grdParams, int16_t row, int16_t col);
CellPlacement propCellPlacement(const ui::Grid& grdProps, int16_t row, int16_t col);

// Moves a shown editor to the placement and brings it in front of the grids.
void moveEditorTo(ui::Control& editor, const CellPlacement& at);

// Opens the text editor over a placement and hides the list: it shows text, all of it
// selected, and takes the focus when bFocus (the form is shown by then).
void openTextEditor(ui::TextBox& edtGrid, ui::ComboBox& cbGrid, const CellPlacement& at,
                    const Text& text, bool bFocus);

}  // namespace kelvarin
