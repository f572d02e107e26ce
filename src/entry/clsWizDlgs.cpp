// Each operation stores what the host passed and hands over to the editor, the import or help.
#include "entry/clsWizDlgs.h"

#include "component/ComponentState.h"
#include "component/Help.h"
#include "platform/ErrorReport.h"

namespace kelvarin {

clsWizDlgs::clsWizDlgs() {
    InitComponentGlobals();
}

Variant clsWizDlgs::DisplayDialog(std::shared_ptr<HostDictionary> oSD) {
    goSD(std::move(oSD));
    // FIXME(#6): show frmFuncDlg modally.
    return {};
}

Variant clsWizDlgs::LoadPDS(std::shared_ptr<HostDictionary> oSD) {
    goSD(std::move(oSD));
    // FIXME(#5): run the import command.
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
