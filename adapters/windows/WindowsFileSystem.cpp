// FileExists and FolderExists from GetFileAttributesW.
#include "adapters/windows/WindowsFileSystem.h"

#include "adapters/windows/WideText.h"

namespace kelvarin::windows {
namespace {

// INVALID_FILE_ATTRIBUTES for a path that names nothing; an embedded NUL names nothing either.
DWORD attributesOf(const Text& path) {
    if (path.empty() || path.find(u'\0') != Text::npos)
        return INVALID_FILE_ATTRIBUTES;
    return GetFileAttributesW(wide(path));
}

}  // namespace

bool WindowsFileSystem::fileExists(const Text& path) {
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WindowsFileSystem::folderExists(const Text& path) {
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace kelvarin::windows
