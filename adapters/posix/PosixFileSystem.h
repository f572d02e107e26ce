// FileSystem on std::filesystem.
#pragma once

#include "platform/FileSystem.h"

namespace kelvarin::posix {

// Answers whether a path names a regular file or a folder; an empty path is neither.
class PosixFileSystem final : public FileSystem {
  public:
    bool fileExists(const Text& path) override;
    bool folderExists(const Text& path) override;
};

}  // namespace kelvarin::posix
