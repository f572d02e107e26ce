// The executable's folder on Linux.
#include "frontends/cli/ExecutableFolder.h"

#include <filesystem>

namespace kelvarin::cli {

// Strips the file name from the program's own path and appends "/", so that a caller can add a
// file name directly.
std::string executableFolder(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    // A successful fs::absolute() clears `error`, so the test below covers both attempts.
    if (error && argv0 && *argv0)
        self = fs::absolute(argv0, error);
    if (error || self.empty())
        return {};
    return self.parent_path().string() + "/";
}

}  // namespace kelvarin::cli
