// The build without an on-screen toolkit: every run is headless.
#include "frontends/cli/OnScreen.h"

namespace kelvarin::cli {

// Without the Qt front end; with it, kelvarin uses OnScreenSibling.cpp and kelvarin-qt
// OnScreenQt.cpp.
std::unique_ptr<OnScreenToolkit> openOnScreenToolkit(int&, char**) {
    return nullptr;
}

}  // namespace kelvarin::cli
