// Loading the editor from the host dictionary, the grids' column layout, unloading and keys.
#include <array>

#include "automation/AutomationError.h"
#include "component/ComponentState.h"
#include "component/KeyScheme.h"
#include "component/NewFunction.h"
#include "editor/GridGeometry.h"
#include "editor/frmFuncDlg.h"
#include "model/ModelState.h"
#include "platform/ErrorReport.h"
#include "ui/Keys.h"

namespace kelvarin {

namespace {

constexpr int16_t kDataCols = 4;

void layOutGrid(ui::Grid& grid, const std::array<int32_t, 5>& widths,
                const std::vector<Text>& headings) {
    for (int16_t col = 0; col <= kDataCols; ++col)
        grid.setColWidth(col, widths.at(static_cast<std::size_t>(col)));
    for (int16_t col = 1; col <= kDataCols; ++col)
        grid.setText(0, col, headings.at(static_cast<std::size_t>(col - 1)));
}

}  // namespace

void frmFuncDlg::loadRows(ui::Grid& grid, int16_t iCount, int16_t& iRows, int16_t& iCurRow,
                          ui::Button& cmdDel, ui::Button& cmdUp, ui::Button& cmdDwn,
                          const std::function<void(int16_t)>& fillRow) {
    if (iCount < 1) {
        cmdDel.setEnabled(false);
        cmdUp.setEnabled(false);
        cmdDwn.setEnabled(false);
        return;
    }
    // With the heading row, 32767 items would need one row more than a grid can have.
    if (iCount == INT16_MAX)
        throw AutomationError::standard(err::kOverflow);
    // All rows at once, as appending them one by one would give the same empty rows.
    grid.setRows(static_cast<int16_t>(iCount + 1));
    iRows = iCount;
    for (int32_t i = 1; i <= iCount; ++i)
        fillRow(static_cast<int16_t>(i));
    iCurRow = 1;
    setMarker(grid, 1, true);
    grid.setRow(1);
    grid.setCol(0);
    if (iCount < 2) {
        cmdUp.setEnabled(false);
        cmdDwn.setEnabled(false);
    }
}

clsFunction& frmFuncDlg::func() const {
    if (!s.oFunc)
        throw AutomationError::standard(err::kObjectNotSet);
    return *s.oFunc;
}

HostDictionary& frmFuncDlg::hostDictionary() {
    const std::shared_ptr<HostDictionary>& oSD = goSD();
    if (!oSD)
        throw AutomationError::standard(err::kObjectNotSet);
    return *oSD;
}

void frmFuncDlg::InitParamGrid() {
    layOutGrid(grdParams, gParamGridWidths, gParamGridHeadings());
}

void frmFuncDlg::InitPropGrid() {
    layOutGrid(grdProps, gPropGridWidths, gPropGridHeadings());
}

void frmFuncDlg::Form_Load() {
    // Every load starts afresh; bIsAdd and oFunc are set again below.
    s = FuncDlgState{};
    // The grids show numbers, such as property defaults, as this locale writes them.
    m_form.setLocale(userLocale());
    runReported(u"Form_Load", [&] {
        InitParamGrid();
        InitPropGrid();

        s.oFunc = NewFunction();
        clsFunction& oFunc = *s.oFunc;
        s.bIsAdd = readIsAddOperation(hostDictionary());
        if (!s.bIsAdd)
            m_form.setCaption(u"Edit Function");

        txtFuncName.setText(oFunc.funcName());
        txtFuncDesc.setText(oFunc.funcDesc());
        txtRepCnt.setText(decimalText(oFunc.repCnt()));
        const int16_t iParamCnt = oFunc.paramCnt();
        udRepCnt.setMax(iParamCnt > 0 ? iParamCnt - 1 : 0);

        // Both boxes run their click handling here, with bFormLoaded still clear.
        cbxIsOrderSig.setValue(oFunc.isOrderSig());
        if (oFunc.isRFunc())
            cbxRFunc.setValue(1);

        loadRows(grdParams, iParamCnt, s.iParamRows, s.iCurParamRow, cmdDelParam, cmdMvParamUp,
                 cmdMvParamDwn, [&](int16_t i) {
                     const auto oParam = oFunc.GetParam(i);
                     grdParams.setText(i, 1, oParam->paramName());
                     grdParams.setText(i, 2, oParam->ParamTypeStr());
                     grdParams.setText(i, 3, oParam->DataTypeStr());
                     grdParams.setText(i, 4, oParam->IOTypeStr());
                 });
        loadRows(grdProps, oFunc.propCnt(), s.iPropRows, s.iCurPropRow, cmdDelProp, cmdMvPropUp,
                 cmdMvPropDwn, [&](int16_t i) {
                     const auto oProp = oFunc.GetProp(i);
                     grdProps.setText(i, 1, oProp->propName());
                     grdProps.setText(i, 2, oProp->PropTypeStr());
                     grdProps.setText(i, 3,
                                      oFunc.IsRScriptProp(i) ? GetFileName(oProp->defValue())
                                                             : oProp->defValue());
                     grdProps.setText(i, 4, oProp->propDesc());
                 });

        // Selecting an option applies that mode's rules to the loaded function.
        switch (oFunc.funcMode()) {
            case fmSimple:
                radSimple.setValue(true);
                break;
            case fmTable:
                radTable.setValue(true);
                break;
            case fmAggregation:
                radAgg.setValue(true);
                break;
            default:
                break;
        }

        s.bFormLoaded = true;
    });
}

void frmFuncDlg::Form_Unload() {
    s.oFunc.reset();
}

void frmFuncDlg::Form_KeyDown(int16_t& KeyCode, int16_t /*Shift*/) {
    // Errors here are ignored; the key goes on to the focused control either way.
    try {
        if (KeyCode == ui::keys::kEscape) {
            CancelButton_Click();
        } else if (KeyCode == ui::keys::kReturn) {
            if (CheckForEditing())
                focusIfLoaded(OKButton);
        } else if (KeyCode == ui::keys::kF1) {
            // The Help button's topic, without a commit, as the button gives it.
            cmdHelp_Click();
        }
    } catch (...) {
    }
}

}  // namespace kelvarin
