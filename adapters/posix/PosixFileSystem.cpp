// Existence tests follow links, as the scripting file-system object does; errors answer false.
#include "adapters/posix/PosixFileSystem.h"

#include <filesystem>
#include <system_error>

namespace kelvarin::posix {
namespace {

std::filesystem::file_status statusOf(const Text& path) {
    std::error_code ec;
    return std::filesystem::status(std::filesystem::path(toUtf8(path)), ec);
}

}  // namespace

bool PosixFileSystem::fileExists(const Text& path) {
    if (path.empty())
        return false;
    return std::filesystem::is_regular_file(statusOf(path));
}

bool PosixFileSystem::folderExists(const Text& path) {
    if (path.empty())
        return false;
    return std::filesystem::is_directory(statusOf(path));
}

}  // namespace kelvarin::posix
