// The build without an on-screen toolkit: every run is headless.
#include "frontends/cli/OnScreen.h"

namespace kelvarin::cli {

// FIXME(#7): a Qt build (KELVARIN_WITH_QT, kelvarin::qt) supplies OnScreenQt.cpp instead, with
// Qt message boxes, the Qt file dialog and the Qt renderer of the editor as its modal host.
std::unique_ptr<OnScreenToolkit> makeOnScreenToolkit(int&, char**) { return nullptr; }

}  // namespace kelvarin::cli
