// Where the running program lies, the default root for locating the help file.
#pragma once

#include <string>

namespace kelvarin::cli {

// The folder of the running executable with a trailing "/", found through /proc/self/exe, else
// from argv0; empty when neither tells.
std::string executableFolder(const char* argv0);

}  // namespace kelvarin::cli
