// The compiled help viewer, opened on a topic by context number.
#pragma once

#include <cstdint>

#include "automation/Text.h"

namespace kelvarin {

inline constexpr uint32_t kHhHelpContext = 15;

class HelpService {
  public:
    virtual ~HelpService() = default;
    // owner: the owning window handle, 0 for none. Returns the viewer's window handle or 0; the
    // component never looks at it. Failing to start the viewer raises an AutomationError.
    virtual uintptr_t showHelp(uintptr_t owner, const Text& path, uint32_t command,
                               int32_t context) = 0;
};

}  // namespace kelvarin
