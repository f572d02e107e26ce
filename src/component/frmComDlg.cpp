// The chooser is never seen: its activation configures and shows the file-open dialog at once.
#include "component/frmComDlg.h"

#include "platform/ErrorReport.h"
#include "platform/Services.h"

namespace kelvarin {

void frmComDlg::Show() {
    Form_Activate();
}

void frmComDlg::Form_Activate() {
    // Nothing to hide: this chooser has no window of its own beyond the dialog it owns.
    FileOpenRequest request;
    request.flags = kOfnHideReadOnly;  // and no other, so a name of a missing file is accepted
    if (m_caption == kChooserModePDS) {
        request.title = u"Select PDS file";
        request.filter = u"PDS Files (*.pds)|*.pds|";
    } else if (m_caption == kChooserModeRScript) {
        request.title = u"Select R Script file";
        request.filter = u"R Script Files (*.R)|*.R|";
    }
    runReported(u"Form_Activate", [&] { m_fileName = fileDialogService().showOpen(request); });
}

}  // namespace kelvarin
