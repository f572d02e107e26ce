// Putting the production services together.
#include "frontends/cli/Session.h"

#include "adapters/linux/LinuxServices.h"
#include "frontends/cli/console/ConsoleMessageBoxes.h"
#include "frontends/cli/console/QueuedFileDialog.h"
#include "frontends/cli/console/RecordingServices.h"

namespace kelvarin::cli {

// Assembles the services of one run and installs them: boxes, file dialog and help are each
// wrapped in a recorder that shares `transcript`, around a screen, console or queue implementation
// picked by the options.
Session::Session(SessionOptions options, std::shared_ptr<LocaleProvider> locale) {
    std::shared_ptr<MessageBoxService> boxes = options.screenBoxes;
    if (!boxes) {
        boxes = std::make_shared<ConsoleMessageBoxes>(answers, options.terminal);
    }
    Services bundle = linuxServices();
    if (locale)
        bundle.locale = std::move(locale);
    bundle.messageBox = std::make_shared<RecordingMessageBoxes>(boxes, transcript);
    bundle.fileDialog = std::make_shared<RecordingFileDialog>(
        std::make_shared<QueuedFileDialog>(choices, options.screenDialog), transcript);
    // The right side is evaluated before the assignment, so bundle.help there is still the Linux
    // service; a null one leaves the recorder with nothing to open.
    bundle.help =
        std::make_shared<RecordingHelp>(transcript, options.helpOnScreen ? bundle.help : nullptr);
    installServices(std::move(bundle));
}

}  // namespace kelvarin::cli
