// OK (the whole-function checks and the write to the host dictionary), Cancel and Help.
#include <optional>

#include "automation/Conversions.h"
#include "component/Help.h"
#include "component/KeyScheme.h"
#include "editor/frmFuncDlg.h"
#include "model/ErrorMessages.h"
#include "model/FunctionChecks.h"
#include "model/ModelState.h"
#include "model/TextCompare.h"
#include "platform/ErrorReport.h"

namespace kelvarin {

namespace {

constexpr int32_t kHelpContextAdd = 1010;
constexpr int32_t kHelpContextEdit = 1011;

// What OK needs to know about the parameters, in one pass.
struct ParamShape {
    int32_t iInputs = 0;
    int32_t iOutputs = 0;
    bool bAnyInputVector = false;
    bool bFirstInputVector = false;
    bool bOutputVector = false;  // of the last output
};

ParamShape scanParams(const clsFunction& oFunc) {
    ParamShape shape;
    const int16_t iParamCnt = oFunc.paramCnt();
    for (int32_t i = 1; i <= iParamCnt; ++i) {
        const auto oParam = oFunc.GetParam(static_cast<int16_t>(i));
        const bool bVector = oParam->paramType() == ptVector;
        if (oParam->inParam()) {
            if (shape.iInputs == 0)
                shape.bFirstInputVector = bVector;
            ++shape.iInputs;
            shape.bAnyInputVector = shape.bAnyInputVector || bVector;
        } else {
            ++shape.iOutputs;
            shape.bOutputVector = bVector;
        }
    }
    return shape;
}

// The first message code the parameter shapes fail with, or none.
std::optional<msg::Code> shapeFailure(enumFuncMode eMode, const ParamShape& shape) {
    if (shape.iInputs == 0)
        return msg::kNoInputParam;
    if (eMode == fmAggregation && shape.iInputs != 1)
        return msg::kAggregationInputs;
    if (shape.iOutputs != 1)
        return msg::kOneOutputParam;
    if (eMode == fmTable && !shape.bAnyInputVector && shape.bOutputVector)
        return msg::kVectorOutput;
    return std::nullopt;
}

}  // namespace

void frmFuncDlg::OKButton_Click() {
    runReported(u"OKButton_Click", [&] { commitFunction(); });
}

void frmFuncDlg::commitFunction() {
    clsFunction& oFunc = func();
    oFunc.funcName(txtFuncName.text());
    oFunc.funcDesc(txtFuncDesc.text());
    if (!CheckForEditing())
        return;

    bool bTerminateParsing = false;
    if (!CheckFuncNameDesc(oFunc, false, bTerminateParsing))
        return;

    HostDictionary& oSD = hostDictionary();
    const int16_t iFuncCount = readFuncCount(oSD);
    // Counters are wider than the 16-bit counts they run to, so a count of 32767 ends the loop.
    for (int32_t b = 1; b <= iFuncCount; ++b) {
        if (equalsIgnoreCase(readFuncName(oSD, static_cast<int16_t>(b)), oFunc.funcName())) {
            ShowErrorMessage(msg::kFuncNameNotUnique, caption());
            return;
        }
    }

    const ParamShape shape = scanParams(oFunc);
    if (const std::optional<msg::Code> iCode = shapeFailure(oFunc.funcMode(), shape)) {
        ShowErrorMessage(*iCode, caption());
        return;
    }
    // Converted only now: a text that is not a number fails here (error 13), after the
    // shape checks, and is reported as an error of OK.
    const int32_t lRepCnt = conv::parseI4(txtRepCnt.text(), userLocale());
    if (lRepCnt > shape.iInputs) {
        ShowErrorMessage(msg::kInvalidRepeatCount, caption());
        return;
    }
    oFunc.repCnt(conv::narrowToI2(lRepCnt));

    if (oFunc.isOrderSig() != 0 && !shape.bFirstInputVector) {
        ShowErrorMessage(msg::kInvalidOrderSig, caption());
        return;
    }
    // Names again: R mode may have been switched on after they were typed.
    if (!oFunc.NamesAreValid(false))
        return;

    writeEditedFunction(oSD, oFunc, cbxIsOrderSig.value());
    m_form.unload();
}

void frmFuncDlg::CancelButton_Click() {
    m_form.unload();
}

void frmFuncDlg::cmdHelp_Click() {
    runReported(u"cmdHelp_Click", [&] {
        // The control model has no native window to pass as the owner; the toolkit that shows
        // the dialog parents the help viewer.
        showHelpTopic(0, s.bIsAdd ? kHelpContextAdd : kHelpContextEdit);
    });
}

}  // namespace kelvarin
