// Writing a file whole or not at all, through a temporary file of its own beside it.
#pragma once

#include <string>
#include <string_view>

namespace kelvarin::posix {

// Gives the file at path the content bytes: written to a new file of an unpredictable name in
// the same folder, created exclusively and without following links, then renamed over path. A
// path that exists and is not a regular file (a link, a folder, a FIFO, a device) is refused, so
// nothing is written through a link or over a special file; an existing file keeps its
// permission bits. Returns an empty string on success, else the reason ("it is not a regular
// file", "No such file or directory", ...); on failure path and everything beside it are as they
// were.
std::string replaceFile(const std::string& path, std::string_view bytes);

}  // namespace kelvarin::posix
