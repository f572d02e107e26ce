// HelpService that opens the help file with the desktop's viewer program.
#pragma once

#include <string>

#include "platform/HelpService.h"

namespace kelvarin::posix {

// Starts `viewer PATH` by an argument-vector exec (no shell). A viewer that cannot be started
// raises error 5 with the reason. The context number cannot be passed to a desktop viewer, so
// the file opens at its start.
class SpawnHelpViewer final : public HelpService {
  public:
    explicit SpawnHelpViewer(std::string viewer = "xdg-open");
    uintptr_t showHelp(uintptr_t owner, const Text& path, uint32_t command,
                       int32_t context) override;

  private:
    std::string m_viewer;
};

}  // namespace kelvarin::posix
