// The function name and description boxes, the mode options, the order option, and the mode
// rules applied to every parameter.
#include "editor/frmFuncDlg.h"
#include "model/ModelState.h"
#include "platform/ErrorReport.h"

namespace kelvarin {

void frmFuncDlg::txtFuncName_Click() {
    runReported(u"txtFuncName_Click", [&] {
        // The commit hands the focus to its grid; the user clicked here, so it comes back.
        if (CheckForEditing())
            focusIfLoaded(txtFuncName);
    });
}

void frmFuncDlg::txtFuncDesc_Click() {
    runReported(u"txtFuncDesc_Click", [&] {
        if (CheckForEditing())
            focusIfLoaded(txtFuncDesc);
    });
}

void frmFuncDlg::radSimple_Click() {
    runReported(u"radSimple_Click", [&] { chooseMode(fmSimple); });
}

void frmFuncDlg::radTable_Click() {
    runReported(u"radTable_Click", [&] { chooseMode(fmTable); });
}

void frmFuncDlg::radAgg_Click() {
    runReported(u"radAgg_Click", [&] { chooseMode(fmAggregation); });
}

void frmFuncDlg::chooseMode(enumFuncMode eMode) {
    // A rejected pending edit keeps its editor and the focus, but the mode changes all the same.
    if (CheckForEditing())
        focusIfLoaded(OKButton);
    func().funcMode(eMode);
    if (eMode == fmAggregation)
        txtRepCnt.setText(u"0");
    if (eMode == fmSimple)
        cbxIsOrderSig.setValue(0);  // runs cbxIsOrderSig_Click when the box was checked
    ValidateTypes();
}

void frmFuncDlg::cbxIsOrderSig_Click() {
    runReported(u"cbxIsOrderSig_Click", [&] {
        if (CheckForEditing())
            focusIfLoaded(OKButton);
        func().isOrderSig(cbxIsOrderSig.value());
    });
}

void frmFuncDlg::ValidateTypes() {
    const int16_t iRow = grdParams.row();
    runReported(u"ValidateTypes", [&] {
        clsFunction& oFunc = func();
        const enumFuncMode eMode = oFunc.funcMode();
        const int16_t iParamCnt = oFunc.paramCnt();
        for (int32_t iParam = 1; iParam <= iParamCnt; ++iParam) {
            const auto i = static_cast<int16_t>(iParam);
            const auto oParam = oFunc.GetParam(i);
            if (eMode == fmSimple) {
                oParam->paramType(ptScalar);
                grdParams.setText(i, 2, displayText(gParamTypeNames(), ptScalar));
            } else if (eMode == fmAggregation) {
                const enumParamType eType = oParam->inParam() ? ptVector : ptScalar;
                oParam->paramType(eType);
                grdParams.setText(i, 2, displayText(gParamTypeNames(), eType));
                oParam->dataType(daDouble);
                grdParams.setText(i, 3, displayText(gDataTypeNames(), daDouble));
            }
        }
        const bool bRepeatAllowed = eMode != fmAggregation;
        txtRepCnt.setEnabled(bRepeatAllowed);
        udRepCnt.setEnabled(bRepeatAllowed);
        lblRepeat.setEnabled(bRepeatAllowed);
        cbxIsOrderSig.setEnabled(eMode != fmSimple);
    });
    grdParams.setRow(iRow);
}

}  // namespace kelvarin
