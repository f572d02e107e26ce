// The program without a toolkit of its own: a run that has a screen becomes kelvarin-qt, the
// same program built with the Qt front end, from the same folder and with the same arguments.
#include <unistd.h>

#include <string>

#include "frontends/cli/ExecutableFolder.h"
#include "frontends/cli/OnScreen.h"

namespace kelvarin::cli {

// Returns only without a display, or when kelvarin-qt cannot be started (it is not installed):
// the run is then headless.
std::unique_ptr<OnScreenToolkit> openOnScreenToolkit(int&, char** argv) {
    // Only ever the program beside this one: without its folder a bare name would be looked up
    // in the current directory.
    const std::string folder = executableFolder(argv[0]);
    if (displayAvailable() && !folder.empty()) {
        const std::string sibling = folder + "kelvarin-qt";
        execv(sibling.c_str(), argv);
    }
    return nullptr;
}

}  // namespace kelvarin::cli
