// The build without an on-screen toolkit: every run is headless.
#include "frontends/cli/OnScreen.h"

namespace kelvarin::cli {

// A build with the Qt front end uses OnScreenQt.cpp instead.
std::unique_ptr<OnScreenToolkit> makeOnScreenToolkit(int&, char**) {
    return nullptr;
}

}  // namespace kelvarin::cli
