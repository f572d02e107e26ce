// The services of a headless import and the call it makes.
#include "fuzz/entries/HeadlessImport.h"

#include <optional>
#include <string>
#include <vector>

#include "adapters/libxml2/Libxml2DomFactory.h"
#include "adapters/posix/PosixFileSystem.h"
#include "adapters/posix/RInstallRegistry.h"
#include "entry/clsWizDlgs.h"

namespace kelvarin::headless {

// Stands in for the user during an import: the boxes say OK and keep count, and the file dialog
// returns a path set beforehand. The constructor puts both into the thread's services and creates
// the entry object last. run() then sets the path, clears the tally, calls LoadPDS and returns the
// count. It can steer the import this way because the services and this object share the same box
// and dialog objects.
class HeadlessImport::Boxes final : public MessageBoxService {
  public:
    MsgAnswer show(const MessageBoxRequest& request) override {
        // The counts overlap: an OK + Cancel box titled "Error in ..." raises all three.
        ++tally.boxes;
        if (request.buttons == MsgButtons::OkCancel)
            ++tally.prompts;
        if (request.title.starts_with(u"Error in "))
            ++tally.errorReports;
        return MsgAnswer::Ok;
    }
    ImportTally tally;
};

class HeadlessImport::Chooser final : public FileDialogService {
  public:
    Text showOpen(const FileOpenRequest&) override { return path; }
    Text path;
};

HeadlessImport::HeadlessImport(LocaleInfo locale)
    : m_boxes(std::make_shared<Boxes>()), m_chooser(std::make_shared<Chooser>()) {
    Services bundle;
    bundle.messageBox = m_boxes;
    bundle.fileDialog = m_chooser;
    bundle.fileSystem = std::make_shared<posix::PosixFileSystem>();
    // No environment and no standard folders: the import's R include folder stays empty.
    bundle.registry = std::make_shared<posix::RInstallRegistry>(
        [](const char*) { return std::optional<std::string>(); }, std::vector<std::string>{});
    bundle.locale = std::make_shared<FixedLocale>(std::move(locale));
    bundle.xml = std::make_shared<libxml2::Libxml2DomFactory>();
    // Must precede the entry object, since the component reads the user's locale once, when it is
    // created.
    installServices(std::move(bundle));
    m_wizard = std::make_unique<clsWizDlgs>();
}

HeadlessImport::~HeadlessImport() {
    // The entry object goes while m_context is still alive.
    m_wizard.reset();
}

ImportTally HeadlessImport::run(const std::shared_ptr<HostDictionary>& oSD, const Text& path) {
    m_boxes->tally = {};
    m_chooser->path = path;
    m_wizard->LoadPDS(oSD);
    // Returned by value, so a later run or reset leaves the caller's tally alone; tally() gives a
    // live reference instead.
    return m_boxes->tally;
}

const ImportTally& HeadlessImport::tally() const {
    return m_boxes->tally;
}

void HeadlessImport::resetTally() {
    m_boxes->tally = {};
}

}  // namespace kelvarin::headless
