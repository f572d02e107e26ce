// Choose, check, read, write: the steps of the import command in order.
#include "pds/ImportCommand.h"

#include "automation/AutomationError.h"
#include "component/KeyScheme.h"
#include "component/frmComDlg.h"
#include "pds/clsPDS.h"
#include "pdsformat/Messages.h"
#include "platform/ErrorReport.h"
#include "platform/Services.h"

namespace kelvarin {
namespace {

// Runs the package import for both entry points. Each wraps its work in runReported under its own
// title, and both share importFrom, which checks that the file exists, reads it and writes the
// loaded functions to the host dictionary.
Text choosePackageFile() {
    frmComDlg chooser;
    chooser.Caption(kChooserModePDS);
    chooser.Show();
    return chooser.FileName();
}

void importFrom(const Text& path, const std::shared_ptr<HostDictionary>& oSD) {
    if (!fileSystem().fileExists(path)) {
        showMessage(pds::messageText(pds::Message::kFileNotFound, {path}));
        return;
    }
    clsPDS oPDS;
    oPDS.ParsePDS(path);
    // Also ends the import after a read that was broken off, because ParsePDS then drops whatever
    // it had loaded.
    if (oPDS.funcCnt() <= 0)
        return;
    if (!oSD)
        throw AutomationError::standard(err::kObjectNotSet);
    writeImportedFunctions(*oSD, oPDS.TakeFuncs());
}

}  // namespace

void ImportPackage(std::shared_ptr<HostDictionary> oSD) {
    runReported(u"LoadPDS", [&] {
        const Text path = choosePackageFile();
        if (!path.empty())
            importFrom(path, oSD);
    });
}

void ImportPackageFile(std::shared_ptr<HostDictionary> oSD, const Text& path) {
    runReported(u"LoadPDSFile", [&] { importFrom(path, oSD); });
}

}  // namespace kelvarin
