// The production set-up of a Linux host: every platform service from the Linux adapters.
#pragma once

#include <memory>

#include "platform/Services.h"

namespace kelvarin {

// A bundle of the Linux adapters: the POSIX file system, the R installation lookup standing in
// for the registry, the process locale (the built-in tables, then ICU data when the build has
// ICU), the libxml2 DOM and the desktop's help viewer (xdg-open). Message boxes and the file
// dialog belong to the host's toolkit and are left null; using them before the host fills them
// raises error 91.
Services linuxServices();

// Installs linuxServices() with the host's message boxes and file dialog for the calling thread
// only (each thread that uses the component needs its own call) and returns the bundle it
// replaced, so a host can put that back when it is done.
Services installLinuxServices(std::shared_ptr<MessageBoxService> messageBox,
                              std::shared_ptr<FileDialogService> fileDialog);

}  // namespace kelvarin
