// The editor of each thread, created on first use, and its modal display.
#include "editor/frmFuncDlg.h"
#include "ui/ModalHost.h"

namespace kelvarin {

frmFuncDlg& FuncDlg() {
    // One editor per thread, as every component-wide object is; each display loads it anew.
    thread_local frmFuncDlg tEditor;
    return tEditor;
}

void ShowFuncDlgModal() {
    ui::modalHost().runModal(FuncDlg().form());
}

}  // namespace kelvarin
