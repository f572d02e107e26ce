// File and folder existence from the file attributes, as the scripting file-system object asks.
#pragma once

#include "platform/FileSystem.h"

namespace kelvarin::windows {

class WindowsFileSystem final : public FileSystem {
  public:
    bool fileExists(const Text& path) override;
    bool folderExists(const Text& path) override;
};

}  // namespace kelvarin::windows
