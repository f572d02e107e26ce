// Putting the Linux adapters together into one service bundle.
#include "adapters/linux/LinuxServices.h"

#include "adapters/libxml2/Libxml2DomFactory.h"
#include "adapters/linux/NamedLocales.h"
#include "adapters/posix/PosixFileSystem.h"
#include "adapters/posix/ProcessLocale.h"
#include "adapters/posix/RInstallRegistry.h"
#include "adapters/posix/SpawnHelpViewer.h"

namespace kelvarin {

// Builds the set of Linux services and puts it in place for a host. The bundle is made first with
// the adapters that need no toolkit, then the installer adds the host's two dialog services and
// swaps the whole bundle in, handing back the one that was there.
Services linuxServices() {
    Services bundle;
    bundle.help = std::make_shared<posix::SpawnHelpViewer>();
    bundle.fileSystem = std::make_shared<posix::PosixFileSystem>();
    bundle.registry = std::make_shared<posix::RInstallRegistry>();
    bundle.locale = std::make_shared<posix::ProcessLocale>(namedLocaleData());
    bundle.xml = std::make_shared<libxml2::Libxml2DomFactory>();
    return bundle;
}

Services installLinuxServices(std::shared_ptr<MessageBoxService> messageBox,
                              std::shared_ptr<FileDialogService> fileDialog) {
    // Must be read before installServices, which replaces the current bundle.
    Services previous = services();
    Services bundle = linuxServices();
    bundle.messageBox = std::move(messageBox);
    bundle.fileDialog = std::move(fileDialog);
    installServices(std::move(bundle));
    return previous;
}

}  // namespace kelvarin
