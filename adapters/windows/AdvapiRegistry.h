// The registry through advapi32's ANSI functions, as a 32-bit process sees it.
#pragma once

#include "platform/Registry.h"

namespace kelvarin::windows {

// The core's predefined root values map to the real predefined handles; keys this adapter
// opened travel as their handle values.
class AdvapiRegistry final : public Registry {
  public:
    RegStatus openKey(RegKey root, const std::string& subKey, uint32_t samDesired,
                      RegKey& result) override;
    RegStatus queryValue(RegKey key, const std::string& valueName, uint32_t& type,
                         std::span<uint8_t> buffer, uint32_t& byteCount) override;
    RegStatus closeKey(RegKey key) override;
};

}  // namespace kelvarin::windows
