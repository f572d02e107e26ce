// R function mode: the R Function box that switches the function into and out of R mode
// together with its RScriptFile property, and the chooser of the R script.
//
// The box, isRFunc and the presence of the RScriptFile property always agree. Switching on
// or off adds or removes the property through AddPropRow / DeletePropRow, which commit a
// pending cell edit first and change nothing when it is rejected; the handler then looks at
// whether the property is there and, when the change did not happen, puts the box back
// without running its own work a second time, leaving isRFunc and the types as they were.
#include "component/frmComDlg.h"
#include "editor/CommitGuard.h"
#include "editor/frmFuncDlg.h"
#include "model/ModelState.h"
#include "platform/ErrorReport.h"
#include "platform/MessageBoxService.h"

namespace kelvarin {

namespace {

constexpr char16_t kRScriptDesc[] = u"R script";
constexpr char16_t kIncludeAdvice[] =
    u"  After the function plug-in project is generated, the 'Additional Include Directories' "
    u"in the project properties will need to be updated.";

Text includeFolderWarning() {
    const Text& sCandidate = gsRIncludeCandidate();
    if (sCandidate.empty()) {
        return Text(
                   u"The R include folder location could not be determined from the R registry "
                   u"entries.") +
               kIncludeAdvice;
    }
    return u"The R include folder was not found at the expected location (" + sCandidate + u")." +
           kIncludeAdvice;
}

// The generated project reads the path inside a C string literal.
Text withDoubledBackslashes(const Text& sPath) {
    Text sDoubled;
    sDoubled.reserve(sPath.size());
    for (const char16_t ch : sPath) {
        sDoubled += ch;
        if (ch == u'\\')
            sDoubled += u'\\';
    }
    return sDoubled;
}

}  // namespace

void frmFuncDlg::cbxRFunc_Click() {
    runReported(u"cbxRFunc_Click", [&] {
        if (CheckForEditing())
            focusIfLoaded(OKButton);
        clsFunction& oFunc = func();

        // Setting the box runs this handler again inside. With the commit guard closed, that
        // run's commit only repeats the last outcome (no second rejection message), and it
        // finds the box agreeing with isRFunc, so it does nothing more.
        const auto putBoxBack = [&](int16_t iValue) {
            const CommitGuardClosed guard(s.bCheckIdle);
            cbxRFunc.setValue(iValue);
        };

        if (cbxRFunc.value() == 1) {
            if (oFunc.isRFunc())
                return;  // loading an R function checks the box
            const Text sPath = SelectRScript();
            if (sPath.empty())
                return putBoxBack(0);
            AddPropRow(kRScriptPropName, prBstr, sPath, kRScriptDesc);
            if (oFunc.GetRScriptPropIndex() == 0)
                return putBoxBack(0);  // a rejected pending edit: nothing was added
            oFunc.isRFunc(true);
            for (int32_t iParam = 1; iParam <= oFunc.paramCnt(); ++iParam) {
                const auto i = static_cast<int16_t>(iParam);
                const auto oParam = oFunc.GetParam(i);
                if (oParam->dataType() == daDate) {
                    oParam->dataType(daBstr);
                    grdParams.setText(i, 3, displayText(gDataTypeNames(), daBstr));
                }
            }
            // Default values stay as they are, unchecked against the new type.
            for (int32_t iProp = 1; iProp <= oFunc.propCnt(); ++iProp) {
                const auto i = static_cast<int16_t>(iProp);
                const auto oProp = oFunc.GetProp(i);
                if (oProp->propType() == prDate) {
                    oProp->propType(prBstr);
                    grdProps.setText(i, 2, displayText(gPropTypeNames(), prBstr));
                }
            }
            return;
        }

        if (!oFunc.isRFunc())
            return;
        // DeletePropRow's own commit, run before the current row moves onto the script row: a
        // pending edit must never be committed into a row it was not opened on.
        if (!CheckForEditing())
            return putBoxBack(1);
        const int16_t k = oFunc.GetRScriptPropIndex();
        if (s.iCurPropRow != k) {
            if (s.iCurPropRow > 0)
                setMarker(grdProps, s.iCurPropRow, false);
            s.iCurPropRow = k;
        }
        DeletePropRow(true);
        if (oFunc.GetRScriptPropIndex() != 0) {
            // The deletion failed (and was reported): R mode stays on, marked on the script row.
            setMarker(grdProps, s.iCurPropRow, true);
            return putBoxBack(1);
        }
        oFunc.isRFunc(false);  // converted types stay converted
    });
}

Text frmFuncDlg::SelectRScript() {
    Text sFileName;
    runReported(u"SelectRScript", [&] {
        {
            frmComDlg oChooser;
            oChooser.Caption(kChooserModeRScript);
            oChooser.Show();
            sFileName = oChooser.FileName();
        }
        if (sFileName.empty())
            return;
        sFileName = withDoubledBackslashes(sFileName);
        if (gsRIncludeDir().empty() && !gbRIncludeWarned()) {
            showMessage(includeFolderWarning());
            gbRIncludeWarned(true);
        }
    });
    return sFileName;
}

}  // namespace kelvarin
