// Registry values through advapi32, the core's predefined roots mapped to the real keys.
#include "adapters/windows/AdvapiRegistry.h"

#include <limits>

#include "adapters/windows/WindowsApi.h"

namespace kelvarin::windows {
namespace {

// Registry calls go straight to advapi32's ANSI functions, with handleOf translating keys on the
// way in: the core's local-machine root becomes the real predefined handle, other values are cast
// back to the HKEY that openKey put into them. No state is kept here, so a caller closes each key
// it opened. Apart from names refused for an embedded NUL, the status is the system's own.
HKEY handleOf(RegKey key) {
    if (key == kHkeyLocalMachine)
        return HKEY_LOCAL_MACHINE;
    return reinterpret_cast<HKEY>(key);
}

}  // namespace

RegStatus AdvapiRegistry::openKey(RegKey root, const std::string& subKey, uint32_t samDesired,
                                  RegKey& result) {
    // c_str() would end at an embedded NUL, so "A\0B" would open key A instead of being reported
    // as absent.
    if (subKey.find('\0') != std::string::npos)
        return kErrorFileNotFound;
    HKEY opened = nullptr;
    const LONG status = RegOpenKeyExA(handleOf(root), subKey.c_str(), 0, samDesired, &opened);
    result = status == ERROR_SUCCESS ? reinterpret_cast<RegKey>(opened) : 0;
    return status;
}

RegStatus AdvapiRegistry::queryValue(RegKey key, const std::string& valueName, uint32_t& type,
                                     std::span<uint8_t> buffer, uint32_t& byteCount) {
    if (valueName.find('\0') != std::string::npos)
        return kErrorFileNotFound;
    DWORD valueType = 0;
    DWORD size =
        static_cast<DWORD>(std::min<std::size_t>(buffer.size(), std::numeric_limits<DWORD>::max()));
    // size goes in as the buffer's capacity and comes out as the value's byte count; with
    // ERROR_MORE_DATA it is the count needed.
    const LONG status = RegQueryValueExA(handleOf(key), valueName.c_str(), nullptr, &valueType,
                                         buffer.data(), &size);
    type = valueType;
    byteCount = size;
    return status;
}

RegStatus AdvapiRegistry::closeKey(RegKey key) {
    return RegCloseKey(handleOf(key));
}

}  // namespace kelvarin::windows
