// An R installation is a folder holding include/R.h or bin/R; that is what the lookup needs.
#include "adapters/posix/RInstallRegistry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace kelvarin::posix {
namespace {

// Answers registry calls for a single key from what is on disk, so that code which looks up R's
// install path in the registry works here. Opening the key succeeds only if an R home is found,
// querying it returns that folder as a string value, and closing it ends access. A flag records
// whether the key is open, and the handle is a fixed number.
constexpr RegKey kRKeyHandle = 0x52;  // the one key this registry can open
constexpr char kRKeyPath[] = "SOFTWARE\\R-core\\R";

bool looksLikeRHome(const std::string& folder) {
    std::error_code ec;
    namespace fs = std::filesystem;
    return fs::is_directory(folder, ec) && (fs::exists(fs::path(folder) / "include" / "R.h", ec) ||
                                            fs::exists(fs::path(folder) / "bin" / "R", ec));
}

bool equalsIgnoreCase(const std::string& a, const char* b) {
    // The lengths are compared first because std::equal is given no end for b.
    return a.size() == std::strlen(b) && std::equal(a.begin(), a.end(), b, [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

RInstallRegistry::RInstallRegistry()
    : RInstallRegistry(
          [](const char* name) -> std::optional<std::string> {
              const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe)
              if (value == nullptr)
                  return std::nullopt;
              return std::string(value);
          },
          {"/usr/lib/R", "/usr/local/lib/R", "/usr/lib64/R", "/opt/R/lib/R"}) {}

RInstallRegistry::RInstallRegistry(EnvLookup env, std::vector<std::string> standardFolders)
    : m_env(std::move(env)), m_standardFolders(std::move(standardFolders)) {}

std::optional<std::string> RInstallRegistry::findRHome() const {
    // An R_HOME that is empty or does not look like an installation is passed over, and the
    // standard folders are tried in order.
    if (auto home = m_env("R_HOME"); home && !home->empty() && looksLikeRHome(*home))
        return home;
    for (const auto& folder : m_standardFolders) {
        if (looksLikeRHome(folder))
            return folder;
    }
    return std::nullopt;
}

RegStatus RInstallRegistry::openKey(RegKey root, const std::string& subKey, uint32_t,
                                    RegKey& result) {
    // Registry key names ignore letter case.
    if (root != kHkeyLocalMachine || !equalsIgnoreCase(subKey, kRKeyPath) || !findRHome()) {
        // The caller's result is left unchanged on this path.
        return kErrorFileNotFound;
    }
    // This is a flag and not a count, so one close ends access however often the key was opened.
    m_open = true;
    result = kRKeyHandle;
    return kErrorSuccess;
}

RegStatus RInstallRegistry::queryValue(RegKey key, const std::string& valueName, uint32_t& type,
                                       std::span<uint8_t> buffer, uint32_t& byteCount) {
    if (key != kRKeyHandle || !m_open)
        return kErrorInvalidHandle;
    if (!equalsIgnoreCase(valueName, "InstallPath"))
        return kErrorFileNotFound;
    // Looked up again on each query, so the folder may have gone since the key was opened.
    const auto home = findRHome();
    if (!home)
        return kErrorFileNotFound;
    // The terminating NUL is counted: /usr/lib/R has 10 characters and needs 11 bytes.
    const auto needed = static_cast<uint32_t>(home->size() + 1);
    type = kRegSz;
    // Both the size the caller states and the real buffer must be large enough. Otherwise nothing
    // is copied, and byteCount tells the caller what size to retry with.
    if (needed > byteCount || needed > buffer.size()) {
        byteCount = needed;
        return kErrorMoreData;
    }
    std::memcpy(buffer.data(), home->c_str(), needed);
    byteCount = needed;
    return kErrorSuccess;
}

RegStatus RInstallRegistry::closeKey(RegKey key) {
    if (key != kRKeyHandle || !m_open)
        return kErrorInvalidHandle;
    m_open = false;
    return kErrorSuccess;
}

}  // namespace kelvarin::posix
