// Reading the host program's own input files: IN.json and action scripts.
#pragma once

#include <cstdint>
#include <string>

namespace kelvarin::cli {

// The largest IN.json: as large as the largest package, whose import output it may hold.
inline constexpr std::uintmax_t kMaxDictionaryBytes = std::uintmax_t{256} << 20U;
// The largest action script.
inline constexpr std::uintmax_t kMaxScriptBytes = std::uintmax_t{16} << 20U;

// The whole file as bytes. Only a regular file of at most maxBytes bytes is read, so a device,
// a FIFO or an endless file is refused instead of read without end. Raises UsageError
// "PATH: cannot read the WHAT: REASON" for a missing or unreadable file, a folder, anything
// else that is not a regular file, and a file larger than maxBytes.
std::string readInputFile(const std::string& path, const char* what, std::uintmax_t maxBytes);

}  // namespace kelvarin::cli
