// Help state changes and the help viewer call.
#include "component/Help.h"

#include "component/ComponentState.h"
#include "platform/PathRules.h"
#include "platform/Services.h"

namespace kelvarin {

void locateHelpFile(const Text& sVintrelRoot) {
    std::size_t folderLength = sVintrelRoot.size();
    while (folderLength > 0 && !isPathSeparator(sVintrelRoot[folderLength - 1]))
        --folderLength;
    gsHelpFile(sVintrelRoot.substr(0, folderLength) + kHelpFileName);
    gbHelpAvailable(fileSystem().fileExists(gsHelpFile()));
}

void showHelpTopic(uintptr_t owner, int32_t context) {
    if (gbHelpAvailable()) {
        // A copy: the host may set another help file while the viewer has control.
        const Text path = gsHelpFile();  // NOLINT(performance-unnecessary-copy-initialization)
        helpService().showHelp(owner, path, kHhHelpContext, context);
    } else {
        showMessage(kHelpNotAvailable);
    }
}

}  // namespace kelvarin
