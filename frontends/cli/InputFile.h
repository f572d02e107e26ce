// Reading the host program's own input files: IN.json and action scripts.
#pragma once

#include <string>

namespace kelvarin::cli {

// The whole file as bytes. Raises UsageError "PATH: cannot read ...: REASON" for a missing,
// unreadable or non-regular file.
std::string readInputFile(const std::string& path, const char* what);

}  // namespace kelvarin::cli
