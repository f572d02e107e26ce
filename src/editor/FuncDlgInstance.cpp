// The editor of each thread's context, created on first use, and its modal display.
#include "automation/ThreadContext.h"
#include "editor/frmFuncDlg.h"
#include "ui/ModalHost.h"

namespace kelvarin {

frmFuncDlg& FuncDlg() {
    // One editor per thread, as every component-wide object is; each display loads it anew.
    return ThreadContext::current().part<frmFuncDlg>();
}

void ShowFuncDlgModal() {
    ui::modalHost().runModal(FuncDlg().form());
}

}  // namespace kelvarin
