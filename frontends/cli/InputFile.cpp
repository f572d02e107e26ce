// Whole-file reads with the reason of a failure.
#include "frontends/cli/InputFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frontends/cli/UsageError.h"

namespace kelvarin::cli {

std::string readInputFile(const std::string& path, const char* what) {
    const auto fail = [&](const std::string& reason) {
        return UsageError(path + ": cannot read the " + what + ": " + reason);
    };
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw fail("it is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw fail(std::strerror(errno));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        throw fail(std::strerror(errno));
    return std::move(bytes).str();
}

}  // namespace kelvarin::cli
