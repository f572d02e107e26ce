// Looks up the R installation through the registry service and the file system service.
#include "model/REnvironment.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/ModelState.h"
#include "platform/NarrowText.h"
#include "platform/PathRules.h"
#include "platform/Services.h"

namespace kelvarin {
namespace {

constexpr char16_t kRReservedWords[] =
    u"if,else,repeat,while,function,for,in,next,break,TRUE,FALSE,NULL,Inf,NaN,NA,NA_integer_,"
    u"NA_real_,NA_complex_,NA_character_,...";
constexpr char kRKey[] = "SOFTWARE\\R-core\\R";
constexpr char kInstallPathValue[] = "InstallPath";
constexpr uint32_t kValueBufferSize = 1024;

std::vector<Text> splitAtCommas(TextView text) {
    std::vector<Text> parts;
    std::size_t start = 0;
    for (;;) {
        const auto comma = text.find(u',', start);
        parts.emplace_back(text.substr(start, comma - start));
        if (comma == TextView::npos)
            return parts;
        start = comma + 1;
    }
}

// Closes the key at every exit unless it was already closed (or a close was attempted: a
// handle is never closed twice, since its number may have been reused).
class OpenKey {
  public:
    explicit OpenKey(RegKey key) : m_key(key) {}
    ~OpenKey() {
        if (!m_open)
            return;
        try {
            registry().closeKey(m_key);
        } catch (...) {  // NOLINT(bugprone-empty-catch): nothing to report from a cleanup
        }
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    RegKey handle() const { return m_key; }
    bool close() {
        m_open = false;
        return registry().closeKey(m_key) == kErrorSuccess;
    }

  private:
    RegKey m_key;
    bool m_open = true;
};

// The registry's install path, or empty text at any stop of the lookup.
Text readInstallPath() {
    RegKey opened = 0;
    if (registry().openKey(kHkeyLocalMachine, kRKey, kKeyRead, opened) != kErrorSuccess)
        return {};
    OpenKey key(opened);

    std::array<uint8_t, kValueBufferSize> buffer{};  // starts all NULs
    uint32_t type = 0;
    uint32_t byteCount = kValueBufferSize;
    if (registry().queryValue(key.handle(), kInstallPathValue, type, buffer, byteCount) !=
        kErrorSuccess) {
        return {};
    }
    if (!key.close())
        return {};

    // The registry counts a string's terminating NUL; a value stored without one keeps all n.
    std::size_t kept = std::min<std::size_t>(byteCount, buffer.size());
    if (kept > 0 && buffer[kept - 1] == 0)
        --kept;
    if (type != kRegSz)
        return {};
    return fromNarrow(std::string_view(reinterpret_cast<const char*>(buffer.data()), kept));
}

}  // namespace

void InitREnvironment() {
    auto& s = modelState();
    s.gsRIncludeDir.clear();
    s.gsRIncludeCandidate.clear();
    s.gbRIncludeWarned = false;
    s.gRReservedWords = splitAtCommas(kRReservedWords);

    try {
        const Text installPath = readInstallPath();
        if (installPath.empty())
            return;
        Text candidate = installPath + nativeSeparator() + u"include";
        const bool exists = fileSystem().folderExists(candidate);
        s.gsRIncludeCandidate = std::move(candidate);
        if (exists)
            s.gsRIncludeDir = s.gsRIncludeCandidate;
    } catch (...) {  // NOLINT(bugprone-empty-catch): a failed lookup only means no R folder
    }
}

}  // namespace kelvarin
