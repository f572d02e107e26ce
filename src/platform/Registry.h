// Read-only registry with the semantics of RegOpenKeyExA, RegQueryValueExA and RegCloseKey.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kelvarin {

using RegKey = uintptr_t;
using RegStatus = int32_t;

inline constexpr RegKey kHkeyLocalMachine = 0x80000002;
inline constexpr uint32_t kKeyRead = 0x20019;
inline constexpr uint32_t kRegSz = 1;
inline constexpr uint32_t kRegExpandSz = 2;
inline constexpr RegStatus kErrorSuccess = 0;
inline constexpr RegStatus kErrorFileNotFound = 2;
inline constexpr RegStatus kErrorInvalidHandle = 6;
inline constexpr RegStatus kErrorMoreData = 234;

class Registry {
  public:
    virtual ~Registry() = default;
    // subKey and valueName are ANSI text, as the A functions take them.
    virtual RegStatus openKey(RegKey root, const std::string& subKey, uint32_t samDesired,
                              RegKey& result) = 0;
    // On entry byteCount is the buffer's size; on success it is the number of bytes stored (a
    // REG_SZ counts its terminating NUL). A value larger than the buffer gives kErrorMoreData,
    // with byteCount set to the size needed and the buffer left as it was.
    virtual RegStatus queryValue(RegKey key, const std::string& valueName, uint32_t& type,
                                 std::span<uint8_t> buffer, uint32_t& byteCount) = 0;
    virtual RegStatus closeKey(RegKey key) = 0;
};

}  // namespace kelvarin
