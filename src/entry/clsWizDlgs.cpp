// Each operation stores what the host passed and hands over to the editor, the import or help.
#include "entry/clsWizDlgs.h"

#include "component/ComponentState.h"
#include "component/Help.h"
#include "editor/frmFuncDlg.h"
#include "pds/ImportCommand.h"
#include "platform/ErrorReport.h"

namespace kelvarin {

clsWizDlgs::clsWizDlgs() {
    InitComponentGlobals();
}

Variant clsWizDlgs::DisplayDialog(std::shared_ptr<HostDictionary> oSD) {
    goSD(std::move(oSD));
    // No handler here: the editor's handlers report their own errors, and a failure to show
    // it at all (no modal host, say) is this call's failure.
    ShowFuncDlgModal();
    return {};
}

Variant clsWizDlgs::LoadPDS(std::shared_ptr<HostDictionary> oSD) {
    goSD(std::move(oSD));
    ImportPackage();
    return {};
}

Variant clsWizDlgs::LoadPDSFile(std::shared_ptr<HostDictionary> oSD, const Text& sPath) {
    goSD(std::move(oSD));
    ImportPackageFile(sPath);
    return {};
}

Variant clsWizDlgs::OpenTopic(int16_t iHelpTopic) {
    runReported(u"OpenTopic", [&] { showHelpTopic(0, iHelpTopic); });
    return {};
}

Variant clsWizDlgs::SetHelpFile(const Text& sVintrelRoot) {
    runReported(u"SetHelpFile", [&] { locateHelpFile(sVintrelRoot); });
    return {};
}

}  // namespace kelvarin
