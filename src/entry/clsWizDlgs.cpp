// Each operation stores what the host passed and hands over to the editor, the import or help.
#include "entry/clsWizDlgs.h"

#include "automation/AutomationError.h"
#include "component/ComponentState.h"
#include "component/Help.h"
#include "editor/frmFuncDlg.h"
#include "pds/ImportCommand.h"
#include "platform/ErrorReport.h"

namespace kelvarin {
namespace {

// The entry's part of the thread's context: which of DisplayDialog, LoadPDS and LoadPDSFile is
// running.
struct RunningOperation {
    const char16_t* name = nullptr;
};

// Marks one of the two operations as running for its scope, or refuses it while either runs:
// they share the context's stored dictionary and its one editor, so a host that calls again
// from a handler while a box, a dialog or its own dictionary has control would have the inner
// call swap them under the outer.
class OperationScope {
  public:
    OperationScope(ThreadContext& context, const char16_t* name)
        : m_running(context.part<RunningOperation>()) {
        if (m_running.name) {
            throw AutomationError(
                kErrOperationRunning,
                Text(u"Can't perform requested operation: ") + m_running.name + u" is running");
        }
        m_running.name = name;
    }
    ~OperationScope() { m_running.name = nullptr; }
    OperationScope(const OperationScope&) = delete;
    OperationScope& operator=(const OperationScope&) = delete;

  private:
    RunningOperation& m_running;
};

}  // namespace

clsWizDlgs::clsWizDlgs() {
    InitComponentGlobals();
}

Variant clsWizDlgs::DisplayDialog(std::shared_ptr<HostDictionary> oSD) {
    const OperationScope running(*m_context, u"DisplayDialog");
    // oSD stays this call's own reference for the whole display, whatever happens to goSD.
    goSD(oSD);
    // No handler here: the editor's handlers report their own errors, and a failure to show
    // it at all (no modal host, say) is this call's failure.
    ShowFuncDlgModal();
    return {};
}

Variant clsWizDlgs::LoadPDS(std::shared_ptr<HostDictionary> oSD) {
    const OperationScope running(*m_context, u"LoadPDS");
    goSD(oSD);
    ImportPackage(oSD);
    return {};
}

Variant clsWizDlgs::LoadPDSFile(std::shared_ptr<HostDictionary> oSD, const Text& sPath) {
    const OperationScope running(*m_context, u"LoadPDSFile");
    goSD(oSD);
    ImportPackageFile(oSD, sPath);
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
