// Choose, check, read, write: the steps of the import command in order.
#include "pds/ImportCommand.h"

#include "automation/AutomationError.h"
#include "component/ComponentState.h"
#include "component/KeyScheme.h"
#include "component/frmComDlg.h"
#include "pds/clsPDS.h"
#include "pdsformat/Messages.h"
#include "platform/ErrorReport.h"
#include "platform/Services.h"

namespace kelvarin {
namespace {

Text choosePackageFile() {
    frmComDlg chooser;
    chooser.Caption(kChooserModePDS);
    chooser.Show();
    return chooser.FileName();
}

void importFrom(const Text& path) {
    if (!fileSystem().fileExists(path)) {
        showMessage(pds::messageText(pds::Message::kFileNotFound, {path}));
        return;
    }
    clsPDS oPDS;
    oPDS.ParsePDS(path);
    const int16_t n = oPDS.funcCnt();
    if (n <= 0)
        return;
    std::vector<std::shared_ptr<clsFunction>> colFuncs;
    colFuncs.reserve(static_cast<std::size_t>(n));
    // A 32-bit counter: a 16-bit one would wrap past the largest count, 32767.
    for (int32_t i = 1; i <= n; ++i)
        colFuncs.push_back(oPDS.GetFunc(static_cast<int16_t>(i)));
    const auto& oSD = goSD();
    if (!oSD)
        throw AutomationError::standard(err::kObjectNotSet);
    writeImportedFunctions(*oSD, colFuncs);
}

}  // namespace

void ImportPackage() {
    runReported(u"LoadPDS", [] {
        const Text path = choosePackageFile();
        if (!path.empty())
            importFrom(path);
    });
}

void ImportPackageFile(const Text& path) {
    runReported(u"LoadPDSFile", [&] { importFrom(path); });
}

}  // namespace kelvarin
