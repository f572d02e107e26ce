// Putting the production services together.
#include "frontends/cli/Session.h"

#include "adapters/icu/ProcessLocale.h"
#include "adapters/libxml2/Libxml2DomFactory.h"
#include "adapters/posix/PosixFileSystem.h"
#include "adapters/posix/RInstallRegistry.h"
#include "frontends/cli/ConsoleMessageBoxes.h"
#include "frontends/cli/QueuedFileDialog.h"
#include "frontends/cli/RecordingServices.h"

namespace kelvarin::cli {

Session::Session(SessionOptions options) : m_previous(services()) {
    std::shared_ptr<MessageBoxService> boxes = options.screenBoxes;
    if (!boxes) {
        boxes = std::make_shared<ConsoleMessageBoxes>(answers, options.terminal);
    }
    Services bundle;
    bundle.messageBox = std::make_shared<RecordingMessageBoxes>(boxes, transcript);
    bundle.fileDialog = std::make_shared<RecordingFileDialog>(
        std::make_shared<QueuedFileDialog>(choices, options.screenDialog), transcript);
    bundle.help = std::make_shared<RecordingHelp>(transcript, options.helpViewer);
    bundle.fileSystem = std::make_shared<posix::PosixFileSystem>();
    bundle.registry = std::make_shared<posix::RInstallRegistry>();
    bundle.locale = std::make_shared<icudata::ProcessLocale>();
    bundle.xml = std::make_shared<libxml2::Libxml2DomFactory>();
    installServices(std::move(bundle));
}

Session::~Session() { installServices(std::move(m_previous)); }

}  // namespace kelvarin::cli
