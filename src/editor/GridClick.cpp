// The click frame the parameter and property grids share, their key moves, and the drop-down
// list over a cell.
#include "editor/frmFuncDlg.h"
#include "platform/ErrorReport.h"

namespace kelvarin {

// Opens an editor over the clicked cell in two guarded stages: the first commits a pending edit,
// moves the marker and calls openEditor, the second hides a half-opened editor again. When
// s.bReclick is set, the cell comes from iCurRow and iCurCol instead of the grid, and
// CheckForEditing is skipped.
void frmFuncDlg::clickGrid(const GridClick& click, const OpenEditor& openEditor) {
    int16_t r = 0;
    int16_t c = 0;
    bool bOpening = false;
    const bool bDone = runReported(click.routine, [&] {
        if (s.bReclick) {
            r = click.iCurRow;
            c = click.iCurCol;
        } else {
            r = click.grid.row();
            c = click.grid.col();
            if (!CheckForEditing())
                return;
        }
        if (click.iCurRow != 0)
            setMarker(click.grid, click.iCurRow, false);
        // Row 0 holds no item, and with no items iRows is 0, so a click on the empty row 1 stops
        // here too.
        if (r == 0 || r > click.iRows || c > click.lastCol)
            return;

        // Placed before anything changes, so a cell that cannot be placed opens nothing.
        const CellPlacement at = click.place(click.grid, r, c);
        bOpening = true;
        // Set before openEditor runs, so that callback can withdraw it for a cell that gets no
        // editor.
        click.bEditing = true;
        setMarker(click.grid, r, true);
        openEditor(r, c, at);
        click.iCurRow = r;
        click.iCurCol = c;
    });
    if (!bDone && bOpening) {
        runReported(click.routine, [&] {
            edtGrid.setVisible(false);
            cbGrid.setVisible(false);
            click.bEditing = false;
            click.iCurRow = r;
            click.iCurCol = c;
        });
    }
}

// Commits and moves the marker as clickGrid does, but opens no editor.
void frmFuncDlg::moveGridRow(const GridClick& click) {
    runReported(click.routine, [&] {
        const int16_t r = click.grid.row();
        const int16_t c = click.grid.col();
        if (!CheckForEditing())
            return;
        if (click.iCurRow != 0)
            setMarker(click.grid, click.iCurRow, false);
        if (r == 0 || r > click.iRows || c > click.lastCol)
            return;
        setMarker(click.grid, r, true);
        click.iCurRow = r;
        click.iCurCol = c;
    });
}

void frmFuncDlg::openList(const CellPlacement& at, const std::vector<Text>& entries, int32_t iList,
                          bool bReload, std::optional<std::size_t> leftOut,
                          const std::function<int16_t(const std::vector<Text>&)>& select) {
    edtGrid.setVisible(false);
    cbGrid.setVisible(true);
    if (bReload || s.iCboList != iList) {
        cbGrid.clear();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // An empty leftOut equals no index, so every entry is added.
            if (i != leftOut)
                cbGrid.addItem(entries[i]);
        }
        s.iCboList = iList;
    }
    // select sees the list as shown, without the left-out entry, so its result is a position in
    // cbGrid and not in entries.
    cbGrid.setListIndex(select(cbGrid.list()));
    moveEditorTo(cbGrid, at);
    focusIfLoaded(cbGrid);
}

}  // namespace kelvarin
