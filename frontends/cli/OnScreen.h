// The seam to an on-screen toolkit: its message boxes, file dialog and the editor's window.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/FileDialogService.h"
#include "platform/MessageBoxService.h"
#include "ui/ModalHost.h"

namespace kelvarin::cli {

class OnScreenToolkit {
  public:
    virtual ~OnScreenToolkit() = default;
    virtual std::shared_ptr<MessageBoxService> messageBoxes() = 0;
    virtual std::shared_ptr<FileDialogService> fileDialog() = 0;
    virtual std::shared_ptr<ui::ModalHost> modalHost() = 0;
};

using EnvLookup = std::function<std::optional<std::string>(const char*)>;

// A display exists when $DISPLAY or $WAYLAND_DISPLAY is set and not empty, unless
// $QT_QPA_PLATFORM is "offscreen" (the test setting, which draws nowhere).
bool displayAvailable(const EnvLookup& env);

// displayAvailable() of this process's environment.
bool displayAvailable();

// The toolkit when a display exists and this program has one; nullptr means the run is
// headless. One source file per program defines it.
std::unique_ptr<OnScreenToolkit> openOnScreenToolkit(int& argc, char** argv);

}  // namespace kelvarin::cli
