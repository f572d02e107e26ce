// The commit of a pending in-cell edit, which nearly every handler runs before its own work.
#include "editor/CommitGuard.h"
#include "editor/frmFuncDlg.h"
#include "platform/ErrorReport.h"

namespace kelvarin {

bool frmFuncDlg::CheckForEditing() {
    // A commit asked for from inside a running one (an event raised by its own changes)
    // reports the outcome of the last completed commit instead of starting another.
    if (!s.bCheckIdle)
        return !s.bCheckFailed;
    const CommitGuardClosed guard(s.bCheckIdle);
    try {
        if (!s.bEditingParam && !s.bEditingProp) {
            s.bCheckFailed = false;
            return true;
        }
        const bool bParam = s.bEditingParam;
        if (!(bParam ? UpdateCurParam() : UpdateCurProp())) {
            // The editor, its text and the pending flag stay as they are.
            s.bCheckFailed = true;
            return false;
        }
        focusIfLoaded(bParam ? static_cast<ui::Control&>(grdParams) : grdProps);
        (bParam ? s.bEditingParam : s.bEditingProp) = false;
        // The grid took the focus first, so hiding the editor does not leave the form without it.
        edtGrid.setVisible(false);
        cbGrid.setVisible(false);
        s.bCheckFailed = false;
        return true;
    } catch (...) {
        reportCurrentException(u"CheckForEditing");
        // A fault is no rejected value: it is reported here, and holding the caller back would
        // only stop every later action at the same failing commit, so the action goes on.
        return true;
    }
}

}  // namespace kelvarin
