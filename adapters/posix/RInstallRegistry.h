// The registry stand-in on Linux: it knows one value, the R install path, found on disk.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Registry.h"

namespace kelvarin::posix {

// Answers HKEY_LOCAL_MACHINE\SOFTWARE\R-core\R value "InstallPath" as REG_SZ (terminating NUL
// counted) from the first R installation found: $R_HOME, then the standard install folders.
// Every other key is absent.
class RInstallRegistry final : public Registry {
  public:
    using EnvLookup = std::function<std::optional<std::string>(const char*)>;

    RInstallRegistry();
    // For tests: the environment and the candidate folders are given.
    RInstallRegistry(EnvLookup env, std::vector<std::string> standardFolders);

    RegStatus openKey(RegKey root, const std::string& subKey, uint32_t samDesired,
                      RegKey& result) override;
    RegStatus queryValue(RegKey key, const std::string& valueName, uint32_t& type,
                         std::span<uint8_t> buffer, uint32_t& byteCount) override;
    RegStatus closeKey(RegKey key) override;

    // The R home folder it would answer, if any.
    std::optional<std::string> findRHome() const;

  private:
    EnvLookup m_env;
    std::vector<std::string> m_standardFolders;
    bool m_open = false;
};

}  // namespace kelvarin::posix
