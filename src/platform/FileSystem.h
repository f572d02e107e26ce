// File and folder existence queries, as the scripting file-system object answers them.
#pragma once

#include "automation/Text.h"

namespace kelvarin {

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // True for an existing file only (a folder answers false).
    virtual bool fileExists(const Text& path) = 0;
    // True for an existing folder only.
    virtual bool folderExists(const Text& path) = 0;
};

}  // namespace kelvarin
