// The property grid: opening an in-cell editor (or the script chooser) over a clicked cell,
// committing it into the property, and adding, deleting and moving properties.
#include <memory>
#include <optional>
#include <vector>

#include "automation/AutomationError.h"
#include "editor/CellPlacement.h"
#include "editor/CommitGuard.h"
#include "editor/EditorErrors.h"
#include "editor/GridRows.h"
#include "editor/ListChoice.h"
#include "editor/frmFuncDlg.h"
#include "model/CheckValue.h"
#include "model/ErrorMessages.h"
#include "model/FunctionChecks.h"
#include "model/ModelState.h"
#include "model/TextCompare.h"
#include "model/TextRules.h"
#include "platform/ErrorReport.h"
#include "platform/PathRules.h"

namespace kelvarin {

namespace {

// The item columns, in the order in which AddPropRow passes its texts to appendRow.
constexpr int16_t kNameCol = 1;
constexpr int16_t kTypeCol = 2;
constexpr int16_t kDefValueCol = 3;
constexpr int16_t kDescCol = 4;
constexpr int16_t kLastCol = 4;
// Add scrolls a new row that is out of view to the fourth visible row, the last one above the
// horizontal scroll bar.
constexpr int16_t kRowsAboveAdded = 3;

// A separate object with the same four values, for the delete and insert of a move. The default
// value is taken from the property and not from the cell, because the script row's cell shows only
// a file name.
std::shared_ptr<clsProperty> copyOf(const clsProperty& oProp) {
    auto oCopy = std::make_shared<clsProperty>();
    oCopy->propName(oProp.propName());
    oCopy->propType(oProp.propType());
    oCopy->defValue(oProp.defValue());
    oCopy->propDesc(oProp.propDesc());
    return oCopy;
}

}  // namespace

// The property grid's counterpart of paramGridClick: the shared click code works directly on the
// iCurProp fields, the row count and the editing flag in s.
frmFuncDlg::GridClick frmFuncDlg::propGridClick(TextView routine) {
    return GridClick{.routine = routine,
                     .grid = grdProps,
                     .iCurRow = s.iCurPropRow,
                     .iCurCol = s.iCurPropCol,
                     .iRows = s.iPropRows,
                     .bEditing = s.bEditingProp,
                     .lastCol = kLastCol,
                     .place = &propCellPlacement};
}

void frmFuncDlg::grdProps_RowColChange() {
    // Re-armed as a click re-arms it.
    s.bCheckIdle = true;
    moveGridRow(propGridClick(u"grdProps_RowColChange"));
}

void frmFuncDlg::grdProps_Click() {
    // Re-armed on every click, so a commit guard left closed cannot block this grid.
    s.bCheckIdle = true;
    const GridClick click = propGridClick(u"grdProps_Click");
    clickGrid(click, [&](int16_t r, int16_t c, const CellPlacement& at) {
        // The script row is recognised by its name in any letter case. Its name, type and
        // description get no editor, and its default value is set through the file chooser.
        const bool bScriptRow = equalsIgnoreCase(grdProps.text(r, kNameCol), kRScriptPropName);
        const Text t = grdProps.text(r, c);
        // Kept for grdProps_Scroll, which returns the grid to this column while an invalid edit is
        // pending.
        s.iPropLeftCol = at.firstVisibleCol;
        clsFunction& oFunc = func();
        switch (c) {
            case kNameCol:
            case kDescCol:
                if (bScriptRow)
                    s.bEditingProp = false;
                else
                    openTextEditor(edtGrid, cbGrid, at, t, s.bFormLoaded);
                break;
            case kTypeCol: {
                if (bScriptRow) {
                    // clickGrid has set the flag already; it is withdrawn because no list opens
                    // for this cell.
                    s.bEditingProp = false;
                    break;
                }
                // The first of entries 0 to 6 that names the cell's type, else entry 7 ("date"),
                // which an R function's list leaves out: such a cell fails here.
                const auto firstNaming = [&](const std::vector<Text>& list) {
                    int16_t i = 0;
                    // The loop ends at prDate without reading that entry, so the shorter list of
                    // an R function is not read past its end.
                    while (i < prDate && list.at(static_cast<std::size_t>(i)) != t)
                        ++i;
                    return i;
                };
                openList(at, gPropTypeNames(), kCboPropTypes, true,
                         oFunc.isRFunc() ? std::optional<std::size_t>(prDate) : std::nullopt,
                         firstNaming);
                break;
            }
            case kDefValueCol:
                if (bScriptRow) {
                    edtGrid.setVisible(false);
                    cbGrid.setVisible(false);
                    const Text sPath = SelectRScript();
                    // An empty path changes nothing, so the previous script stays.
                    if (!sPath.empty()) {
                        // The cell shows the bare file name while the property keeps the full
                        // path, so the path must not be read back from the grid.
                        grdProps.setText(r, kDefValueCol, GetFileName(sPath));
                        oFunc.GetProp(r)->defValue(sPath);
                    }
                } else if (grdProps.text(r, kTypeCol) == displayText(gPropTypeNames(), prBool)) {
                    // The two Boolean names do not depend on the function, so the list is reused
                    // while it is still the one loaded last.
                    openList(at, gBoolNames(), kCboBoolNames, false, std::nullopt,
                             [&](const std::vector<Text>& list) {
                                 return list.at(0) == t ? int16_t{0} : int16_t{1};
                             });
                } else {
                    openTextEditor(edtGrid, cbGrid, at, t, s.bFormLoaded);
                }
                break;
            default:
                break;
        }
    });
}

// Tries to commit before the edited cell scrolls away; only a rejected edit goes on to the lines
// below.
void frmFuncDlg::grdProps_Scroll() {
    if (CheckForEditing())
        return;
    // An invalid edit is pending: keep its editor over its cell horizontally. Without a
    // property editor placed in this run there is no column to go back to.
    if (s.iPropLeftCol < 1)
        return;
    // The guard has to be a named local that lives to the end of the function, so that it still
    // holds while setLeftCol scrolls the grid.
    const CommitGuardClosed guard(s.bCheckIdle);
    grdProps.setLeftCol(s.iPropLeftCol);
}

// Commits the open editor into the property at s.iCurPropRow and its cell. Each column checks its
// entry completely before changing either, and a rejected entry returns false with the editor
// still focused.
bool frmFuncDlg::UpdateCurProp() {
    bool bStored = true;
    runReported(u"UpdateCurProp", [&] {
        clsFunction& oFunc = func();
        const int16_t r = s.iCurPropRow;
        const int16_t c = s.iCurPropCol;
        const auto oProp = oFunc.GetProp(r);

        // Unlike UpdateCurParam, which moves the grid at the start, this moves it back to the
        // edited cell only on a rejection; after a commit it stays where the user clicked.
        const auto reject = [&](ui::Control& editor) {
            // Selecting the text and raising the control apply to the text editor alone; the list
            // only gets the focus.
            if (&editor == &edtGrid) {
                edtGrid.selectAll();
                edtGrid.bringToFront();
            }
            focusIfLoaded(editor);
            grdProps.setRow(r);
            grdProps.setCol(c);
            bStored = false;
        };
        const auto rejectWith = [&](msg::Code code, ui::Control& editor) {
            ShowErrorMessage(code, caption());
            reject(editor);
        };
        // The chosen entry's text, or empty when the user typed a text of his own.
        const int16_t iChosen = chosenEntry(cbGrid);
        const auto selection = [&]() -> std::optional<Text> {
            const int16_t iIndex = iChosen;
            if (iIndex < 0)
                return std::nullopt;
            return cbGrid.list().at(static_cast<std::size_t>(iIndex));
        };

        switch (c) {
            case 0:
                throw unexpectedGridColumn();
            case kNameCol: {
                const Text sName = edtGrid.text();
                bool bTerminateParsing = false;
                // The order decides which message the user sees: first the form of the name, then
                // the reserved script name, then a clash with another name.
                if (!NameIsValid(sName, false, oFunc, false, bTerminateParsing))
                    return reject(edtGrid);
                // The click handler recognises the script row by this name, so an ordinary
                // property that took it would lose its editors.
                if (equalsIgnoreCase(sName, kRScriptPropName))
                    return rejectWith(msg::kPropNameReserved, edtGrid);
                if (oFunc.NameConflict(sName, r, false, true))
                    return reject(edtGrid);
                grdProps.setText(r, kNameCol, sName);
                oProp->propName(sName);
                break;
            }
            case kTypeCol: {
                const std::optional<Text> sType = selection();
                if (!sType)
                    return rejectWith(msg::kInvalidSelection, cbGrid);
                grdProps.setText(r, kTypeCol, *sType);
                // The position is the enum value even for an R function: the entry left out is the
                // last one, number 7, so 0 to 6 keep their places. The parameter grid's data types
                // need a translation instead.
                oProp->propType(static_cast<enumPropType>(iChosen));
                // The default value is made to fit the new type where the check can do that;
                // its verdict does not stop the type change.
                Text sValue = oProp->defValue();
                // CheckValue judges the value against the property, so the new type has to be
                // stored before this call. It may rewrite sValue, and both the property and the
                // cell then take that text.
                CheckValue(sValue, *oProp);
                oProp->defValue(sValue);
                grdProps.setText(r, kDefValueCol, sValue);
                break;
            }
            case kDefValueCol: {
                if (oFunc.IsRScriptProp(r))
                    break;  // the chooser set it when the cell was clicked
                // Follows the same choice as grdProps_Click: a Boolean value was edited in the
                // list, any other type in the text editor.
                if (oProp->propType() == prBool) {
                    const std::optional<Text> sValue = selection();
                    if (!sValue)
                        return rejectWith(msg::kInvalidSelection, cbGrid);
                    grdProps.setText(r, kDefValueCol, *sValue);
                    oProp->defValue(*sValue);
                    break;
                }
                Text sValue = edtGrid.text();
                // An empty default is meaningful only for a string property, so it is refused for
                // the other types before CheckValue runs.
                if (sValue.empty() && oProp->propType() != prBstr)
                    return rejectWith(msg::kNoDefaultValue, edtGrid);
                // The editor keeps the text as typed; only an accepted value is rewritten.
                if (const int16_t code = CheckValue(sValue, *oProp); code != 0)
                    return rejectWith(static_cast<msg::Code>(code), edtGrid);
                grdProps.setText(r, kDefValueCol, sValue);
                // String defaults are aligned left; moveCurrentRow carries the alignment along
                // when the row moves.
                if (oProp->propType() == prBstr)
                    grdProps.setCellAlignment(r, kDefValueCol, ui::CellAlignment::LeftBottom);
                oProp->defValue(sValue);
                break;
            }
            case kDescCol: {
                const Text sDesc = edtGrid.text();
                // A description of exactly kMaxPropDescLength is still accepted.
                if (sDesc.size() > kMaxPropDescLength)
                    return rejectWith(msg::kPropDescTooLong, edtGrid);
                grdProps.setText(r, kDescCol, sDesc);
                oProp->propDesc(sDesc);
                break;
            }
            default:
                break;
        }
    });
    return bStored;
}

void frmFuncDlg::cmdAddProp_Click() {
    runReported(u"cmdAddProp_Click", [&] {
        clsFunction& oFunc = func();
        // Drawn before AddPropRow commits: a rejected pending edit still uses up the number.
        const Text sName = firstFreeName(
            u"prop", oFunc.propCnt(), [&](int16_t i) -> const Text& { return oFunc.propName(i); },
            [&] { return oFunc.nextPropIndex(); });
        // A new property starts as prDouble with the default "0", which meets the rule that only a
        // string may have an empty default.
        AddPropRow(sName, prDouble, u"0", u"");
    });
}

// Adds a property with given values, both for the Add button and for the script property. A
// pending edit is committed first, because appendRow changes the current row; if it is rejected,
// nothing is added.
void frmFuncDlg::AddPropRow(const Text& sName, enumPropType iType, const Text& sDefValue,
                            const Text& sDesc) {
    runReported(u"cmdAddProp_Click", [&] {
        if (!CheckForEditing())
            return;
        clsFunction& oFunc = func();
        const bool bScript = equalsIgnoreCase(sName, kRScriptPropName);
        // The row is appended before the property is created, so a grid that cannot grow leaves
        // the function unchanged. For the script property the cell gets the file name only, while
        // defValue below keeps the whole path.
        appendRow(ShownRows{grdProps, s.iCurPropRow, s.iPropRows, &setMarker},
                  {sName, displayText(gPropTypeNames(), iType),
                   bScript ? GetFileName(sDefValue) : sDefValue, sDesc},
                  kRowsAboveAdded);
        // Scrolls back to the name column, so that the editor opened below has its cell in view.
        grdProps.setLeftCol(1);

        auto oProp = std::make_shared<clsProperty>();
        oProp->propName(sName);
        oProp->propType(iType);
        oProp->defValue(sDefValue);
        oProp->propDesc(sDesc);
        oFunc.AddProp(oProp);  // the script property makes the function an R function

        // The script property's name is fixed, so no name editor opens for it. For the others the
        // simulated click takes the row from appendRow and the column set here, and the flag is
        // cleared afterwards so that real clicks use the grid's position again.
        if (!oProp->IsRScriptProp()) {
            s.bReclick = true;
            s.iCurPropCol = kNameCol;
            grdProps_Click();
            s.bReclick = false;
        }
        cmdDelProp.setEnabled(true);
        if (oFunc.propCnt() > 1) {
            cmdMvPropUp.setEnabled(true);
            cmdMvPropDwn.setEnabled(true);
        }
    });
}

void frmFuncDlg::cmdDelProp_Click() {
    DeletePropRow(false);
}

// bForce lets a caller remove the script property, which the Delete button refuses with a message.
// A rejected pending edit stops the deletion even when it is forced.
void frmFuncDlg::DeletePropRow(bool bForce) {
    runReported(u"cmdDelProp_Click", [&] {
        if (!CheckForEditing())
            return;
        // With no properties left the current row is still 1 but the row count is 0, so nothing is
        // deleted.
        if (s.iCurPropRow < 1 || s.iCurPropRow > s.iPropRows)
            return;
        clsFunction& oFunc = func();
        if (oFunc.IsRScriptProp(s.iCurPropRow) && !bForce) {
            ShowErrorMessage(msg::kRequiredProp, caption());
            return;
        }
        // The property goes first, then its row; removeCurrentRow also picks the new current row,
        // and its result tells whether a property is left.
        oFunc.DelProp(s.iCurPropRow);
        if (!removeCurrentRow(ShownRows{grdProps, s.iCurPropRow, s.iPropRows, &setMarker})) {
            cmdDelProp.setEnabled(false);  // Move Up and Move Down already are
            return;
        }
        grdProps.setLeftCol(1);
        focusIfLoaded(cmdDelProp);
        // A single property has no row to exchange with.
        if (oFunc.propCnt() < 2) {
            cmdMvPropUp.setEnabled(false);
            cmdMvPropDwn.setEnabled(false);
        }
    });
}

void frmFuncDlg::cmdMvPropUp_Click() {
    runReported(u"cmdMvPropUp_Click", [&] {
        if (!CheckForEditing())
            return;
        clsFunction& oFunc = func();
        const ShownRows rows{grdProps, s.iCurPropRow, s.iPropRows, &setMarker};
        // The copy is made while the property can still be read at r. With r = 2, deleting it and
        // inserting the copy before position 1 makes it the first property.
        const bool bMoved = moveCurrentRow(rows, -1, [&](int16_t r) {
            const auto oCopy = copyOf(*oFunc.GetProp(r));
            oFunc.DelProp(r);
            oFunc.AddPropBefore(oCopy, static_cast<int16_t>(r - 1));
        });
        if (bMoved)
            focusIfLoaded(cmdMvPropUp);
    });
}

void frmFuncDlg::cmdMvPropDwn_Click() {
    runReported(u"cmdMvPropDwn_Click", [&] {
        if (!CheckForEditing())
            return;
        clsFunction& oFunc = func();
        const ShownRows rows{grdProps, s.iCurPropRow, s.iPropRows, &setMarker};
        // After the deletion the following property has moved up to r, so inserting after r puts
        // the copy one place lower: with r = 2 of three properties it becomes the third.
        const bool bMoved = moveCurrentRow(rows, 1, [&](int16_t r) {
            const auto oCopy = copyOf(*oFunc.GetProp(r));
            oFunc.DelProp(r);
            oFunc.AddPropAfter(oCopy, r);
        });
        if (bMoved)
            focusIfLoaded(cmdMvPropDwn);
    });
}

// Walks back from the end to the last separator. If that is at index 6, start stops at 7 and the
// rest is returned; a path without a separator comes back whole, and one ending in a separator
// gives an empty text.
Text frmFuncDlg::GetFileName(const Text& sPath) {
    std::size_t start = sPath.size();
    while (start > 0 && !isPathSeparator(sPath[start - 1]))
        --start;
    return sPath.substr(start);
}

}  // namespace kelvarin
