// The commit of a pending in-cell edit, which nearly every handler runs before its own work.
#include "editor/frmFuncDlg.h"
#include "platform/ErrorReport.h"

namespace kelvarin {

bool frmFuncDlg::CheckForEditing() {
    // A commit asked for from inside a running one (an event raised by its own changes)
    // reports the outcome of the last completed commit instead of starting another.
    if (!s.bCheckIdle)
        return !s.bCheckFailed;
    try {
        s.bCheckIdle = false;
        if (!s.bEditingParam && !s.bEditingProp) {
            s.bCheckFailed = false;
            s.bCheckIdle = true;
            return true;
        }
        const bool bParam = s.bEditingParam;
        if (!(bParam ? UpdateCurParam() : UpdateCurProp())) {
            // The editor, its text and the pending flag stay as they are.
            s.bCheckFailed = true;
            s.bCheckIdle = true;
            return false;
        }
        focusIfLoaded(bParam ? static_cast<ui::Control&>(grdParams) : grdProps);
        (bParam ? s.bEditingParam : s.bEditingProp) = false;
        // The grid took the focus first, so hiding the editor does not leave the form without it.
        edtGrid.setVisible(false);
        cbGrid.setVisible(false);
        s.bCheckFailed = false;
        s.bCheckIdle = true;
        return true;
    } catch (...) {
        reportCurrentException(u"CheckForEditing");
        s.bCheckIdle = true;
        return true;
    }
}

}  // namespace kelvarin
