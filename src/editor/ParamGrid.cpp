// The parameter grid: opening an in-cell editor over a clicked cell, committing it into the
// parameter, and adding, deleting and moving parameters.
#include <memory>
#include <optional>

#include "automation/AutomationError.h"
#include "editor/CellPlacement.h"
#include "editor/EditorErrors.h"
#include "editor/GridRows.h"
#include "editor/ListChoice.h"
#include "editor/frmFuncDlg.h"
#include "model/ErrorMessages.h"
#include "model/FunctionChecks.h"
#include "model/ModelState.h"
#include "platform/ErrorReport.h"

namespace kelvarin {

namespace {

// The item columns, in the order in which appendRow takes its four texts; a new order here needs
// the same order in cmdAddParam_Click.
constexpr int16_t kNameCol = 1;
constexpr int16_t kParamTypeCol = 2;
constexpr int16_t kDataTypeCol = 3;
constexpr int16_t kIOCol = 4;
constexpr int16_t kLastCol = 4;
// Add scrolls a new row that is out of view to the fifth of the five visible rows.
constexpr int16_t kRowsAboveAdded = 4;

// The parameter type outside Table mode and the data type in Aggregation mode are the mode's to
// set: a click there opens no list, and a list opened before the mode changed stores nothing.
bool modeFixesColumn(enumFuncMode eMode, int16_t c) {
    return (c == kParamTypeCol && eMode != fmTable) ||
           (c == kDataTypeCol && eMode == fmAggregation);
}

// Builds a separate object with the same four values, so a move can delete the original and insert
// the copy elsewhere. A field added to clsParameter must be copied here too, or moving a parameter
// loses it.
std::shared_ptr<clsParameter> copyOf(const clsParameter& oParam) {
    auto oCopy = std::make_shared<clsParameter>();
    oCopy->paramName(oParam.paramName());
    oCopy->paramType(oParam.paramType());
    oCopy->dataType(oParam.dataType());
    oCopy->ioType(oParam.ioType());
    return oCopy;
}

}  // namespace

// Binds the shared click code to this grid's state: what clickGrid and moveGridRow assign through
// the result lands in s, where UpdateCurParam later reads the row and column to commit.
frmFuncDlg::GridClick frmFuncDlg::paramGridClick(TextView routine) {
    return GridClick{.routine = routine,
                     .grid = grdParams,
                     .iCurRow = s.iCurParamRow,
                     .iCurCol = s.iCurParamCol,
                     .iRows = s.iParamRows,
                     .bEditing = s.bEditingParam,
                     .lastCol = kLastCol,
                     .place = &paramCellPlacement};
}

void frmFuncDlg::grdParams_RowColChange() {
    moveGridRow(paramGridClick(u"grdParams_RowColChange"));
}

// Chooses the editor by column. clickGrid has already set s.bEditingParam when the callback runs,
// so a branch that opens nothing must clear it again.
void frmFuncDlg::grdParams_Click() {
    const GridClick click = paramGridClick(u"grdParams_Click");
    clickGrid(click, [&](int16_t r, int16_t c, const CellPlacement& at) {
        const Text t = grdParams.text(r, c);
        const clsFunction& oFunc = func();
        // Picks the entry of a two-entry list: position 0 when the cell shows the first text,
        // otherwise 1, without comparing the second.
        const auto firstOrSecond = [&](const std::vector<Text>& list) {
            return list.at(0) == t ? int16_t{0} : int16_t{1};
        };
        switch (c) {
            case kNameCol:
                openTextEditor(edtGrid, cbGrid, at, t, s.bFormLoaded);
                break;
            case kParamTypeCol:
                edtGrid.setVisible(false);
                cbGrid.setVisible(true);
                // The mode decides this cell, so the list is hidden again and the editing flag
                // withdrawn; otherwise a later commit would treat the cell as being edited.
                if (modeFixesColumn(oFunc.funcMode(), c)) {
                    cbGrid.setVisible(false);
                    s.bEditingParam = false;
                    break;
                }
                // Reloaded on each click, unlike the I/O list below.
                openList(at, gParamTypeNames(), kCboParamTypes, true, std::nullopt, firstOrSecond);
                break;
            case kDataTypeCol:
                edtGrid.setVisible(false);
                if (modeFixesColumn(oFunc.funcMode(), c)) {
                    cbGrid.setVisible(false);
                    s.bEditingParam = false;
                    break;
                }
                // An R function's list has no third entry, so a "date" cell fails here.
                openList(at, gDataTypeNames(), kCboDataTypes, true,
                         oFunc.isRFunc() ? std::optional<std::size_t>(daDate) : std::nullopt,
                         [&](const std::vector<Text>& list) {
                             return list.at(0) == t   ? int16_t{0}
                                    : list.at(1) == t ? int16_t{1}
                                                      : int16_t{2};
                         });
                break;
            case kIOCol:
                // The I/O entries do not depend on the function, so the list is refilled only when
                // another one was loaded last.
                openList(at, gIOTypeNames(), kCboIOTypes, false, std::nullopt, firstOrSecond);
                break;
            default:
                break;
        }
    });
}

void frmFuncDlg::grdParams_Scroll() {
    // A valid edit is stored before its row moves away; an invalid one keeps its editor.
    CheckForEditing();
}

// Commits the open editor into the parameter at s.iCurParamRow and the matching cell. A rejected
// entry returns false and leaves its editor focused, so callers can stop before they change rows.
bool frmFuncDlg::UpdateCurParam() {
    bool bStored = true;
    runReported(u"UpdateCurParam", [&] {
        clsFunction& oFunc = func();
        const int16_t r = s.iCurParamRow;
        const int16_t c = s.iCurParamCol;
        const auto oParam = oFunc.GetParam(r);
        // The grid may already stand on a newly clicked cell. That position is kept while the grid
        // goes to the edited cell, and is restored after a commit; a rejection returns early, so
        // the grid stays on the edited cell.
        const int16_t iClickedRow = grdParams.row();
        const int16_t iClickedCol = grdParams.col();
        grdParams.setRow(r);
        grdParams.setCol(c);

        const auto rejectName = [&] {
            edtGrid.selectAll();
            edtGrid.bringToFront();
            focusIfLoaded(edtGrid);
            bStored = false;
        };
        const auto rejectSelection = [&] {
            focusIfLoaded(cbGrid);
            bStored = false;
        };
        switch (c) {
            case 0:
                throw unexpectedGridColumn();
            case kNameCol: {
                const Text sName = edtGrid.text();
                bool bTerminateParsing = false;
                // The conflict check runs only for a name that passed NameIsValid, and neither the
                // cell nor the parameter changes until both have accepted it.
                if (!NameIsValid(sName, true, oFunc, false, bTerminateParsing) ||
                    oFunc.NameConflict(sName, r, true, true)) {
                    rejectName();
                    return;
                }
                grdParams.setText(r, kNameCol, sName);
                oParam->paramName(sName);
                break;
            }
            case kParamTypeCol:
            case kDataTypeCol:
            case kIOCol: {
                // A typed text that matches an entry in any letter case counts as choosing it, so
                // only a text matching none gives -1.
                const int16_t iIndex = chosenEntry(cbGrid);
                if (iIndex < 0) {
                    // The user typed a text of his own into the list's edit field.
                    ShowErrorMessage(msg::kInvalidSelection, caption());
                    rejectSelection();
                    return;
                }
                // A list left open across a mode change: the cell keeps what the new mode gave
                // it, so the function never breaks its mode.
                if (modeFixesColumn(oFunc.funcMode(), c))
                    break;
                grdParams.setText(r, c, cbGrid.list().at(static_cast<std::size_t>(iIndex)));
                if (c == kParamTypeCol) {
                    // The position is stored as the enum value, so the entries of gParamTypeNames
                    // must stay in the order of enumParamType.
                    oParam->paramType(static_cast<enumParamType>(iIndex));
                } else if (c == kDataTypeCol) {
                    // An R function's list leaves "date" out, so its second entry is "string".
                    oParam->dataType(iIndex == 1 && oFunc.isRFunc()
                                         ? daBstr
                                         : static_cast<enumDataType>(iIndex));
                } else {
                    oParam->ioType(static_cast<enumIOType>(iIndex));
                    const enumFuncMode eMode = oFunc.funcMode();
                    // Outside Table mode the user cannot set the parameter type, so a new I/O type
                    // has to bring the fitting one along. In Aggregation mode, changing an input
                    // to an output turns the parameter from ptVector to ptScalar; in Table mode
                    // eFixed stays empty and the type is kept.
                    std::optional<enumParamType> eFixed;
                    if (iIndex == ioInput && eMode == fmSimple)
                        eFixed = ptScalar;
                    else if (iIndex == ioInput && eMode == fmAggregation)
                        eFixed = ptVector;
                    else if (iIndex == ioOutput && eMode == fmAggregation)
                        eFixed = ptScalar;
                    if (eFixed) {
                        // Parameter and cell change together, since the type cell is not the one
                        // being edited.
                        oParam->paramType(*eFixed);
                        grdParams.setText(r, kParamTypeCol,
                                          displayText(gParamTypeNames(), *eFixed));
                    }
                }
                break;
            }
            default:
                break;
        }
        grdParams.setRow(iClickedRow);
        grdParams.setCol(iClickedCol);
    });
    return bStored;
}

void frmFuncDlg::cmdAddParam_Click() {
    runReported(u"cmdAddParam_Click", [&] {
        // A pending edit is committed first, because appendRow moves the current row on which
        // UpdateCurParam relies; a rejected edit cancels the addition.
        if (!CheckForEditing())
            return;
        clsFunction& oFunc = func();
        // Numbers whose name is taken are skipped: if the counter gives 1 and then 2 while
        // "Param1" exists, the new name is "param2".
        const Text sName = firstFreeName(
            u"param", oFunc.paramCnt(),
            [&](int16_t i) -> const Text& { return oFunc.paramName(i); },
            [&] { return oFunc.nextParamIndex(); });
        // A new parameter is an input, so Aggregation mode needs ptVector here, the same rule
        // UpdateCurParam applies when the I/O type changes.
        const enumParamType eType = oFunc.funcMode() == fmSimple ? ptScalar : ptVector;

        // The row comes before the parameter, so a grid that cannot grow raises its error while
        // the function is still unchanged.
        appendRow(ShownRows{grdParams, s.iCurParamRow, s.iParamRows, &setMarker},
                  {sName, displayText(gParamTypeNames(), eType),
                   displayText(gDataTypeNames(), daDouble), displayText(gIOTypeNames(), ioInput)},
                  kRowsAboveAdded);
        // Only name and parameter type are set. Data type and I/O type stay as the constructor
        // leaves them, while the row shows daDouble and ioInput, so the two have to agree.
        auto oParam = std::make_shared<clsParameter>();
        oParam->paramName(sName);
        oParam->paramType(eType);
        oFunc.AddParam(oParam);
        udRepCnt.setMax(oFunc.paramCnt() - 1);

        // Opens the name editor on the new row as if it had been clicked. appendRow has set the
        // current row, and the flag makes clickGrid use it instead of the grid's own position; it
        // must be cleared afterwards, or real clicks would reopen the old cell.
        s.bReclick = true;
        s.iCurParamCol = kNameCol;
        grdParams_Click();
        s.bReclick = false;

        cmdDelParam.setEnabled(true);
        if (oFunc.paramCnt() > 1) {
            cmdMvParamUp.setEnabled(true);
            cmdMvParamDwn.setEnabled(true);
        }
    });
}

void frmFuncDlg::cmdDelParam_Click() {
    runReported(u"cmdDelParam_Click", [&] {
        if (!CheckForEditing())
            return;
        // After the last parameter is removed the current row stays 1 while the row count is 0, so
        // this test also covers the empty grid.
        if (s.iCurParamRow < 1 || s.iCurParamRow > s.iParamRows)
            return;
        clsFunction& oFunc = func();
        oFunc.DelParam(s.iCurParamRow);
        const int16_t iParamCnt = oFunc.paramCnt();
        // The maximum is one less than the parameter count, but not below 0: three parameters give
        // 2, and one or none gives 0.
        udRepCnt.setMax(iParamCnt > 0 ? iParamCnt - 1 : 0);
        if (!removeCurrentRow(ShownRows{grdParams, s.iCurParamRow, s.iParamRows, &setMarker})) {
            cmdDelParam.setEnabled(false);  // Move Up and Move Down already are
            return;
        }
        focusIfLoaded(cmdDelParam);
        // Moving needs a second row to exchange with.
        if (iParamCnt < 2) {
            cmdMvParamUp.setEnabled(false);
            cmdMvParamDwn.setEnabled(false);
        }
    });
}

void frmFuncDlg::cmdMvParamUp_Click() {
    runReported(u"cmdMvParamUp_Click", [&] {
        if (!CheckForEditing())
            return;
        clsFunction& oFunc = func();
        const ShownRows rows{grdParams, s.iCurParamRow, s.iParamRows, &setMarker};
        // The item moves by delete and insert. For A, B, C with r = 3, deleting C leaves A, B, and
        // inserting before position 2 gives A, C, B. moveCurrentRow calls this only when row r - 1
        // exists.
        const bool bMoved = moveCurrentRow(rows, -1, [&](int16_t r) {
            const auto oCopy = copyOf(*oFunc.GetParam(r));
            oFunc.DelParam(r);
            oFunc.AddParamBefore(oCopy, static_cast<int16_t>(r - 1));
        });
        if (bMoved)
            focusIfLoaded(cmdMvParamUp);
    });
}

void frmFuncDlg::cmdMvParamDwn_Click() {
    runReported(u"cmdMvParamDwn_Click", [&] {
        if (!CheckForEditing())
            return;
        clsFunction& oFunc = func();
        const ShownRows rows{grdParams, s.iCurParamRow, s.iParamRows, &setMarker};
        // Deleting at r shifts the next item into r, so the copy goes after r itself: for A, B, C
        // with r = 1, B, C remains and the result is B, A, C.
        const bool bMoved = moveCurrentRow(rows, 1, [&](int16_t r) {
            const auto oCopy = copyOf(*oFunc.GetParam(r));
            oFunc.DelParam(r);
            oFunc.AddParamAfter(oCopy, r);
        });
        if (bMoved)
            focusIfLoaded(cmdMvParamDwn);
    });
}

}  // namespace kelvarin
