// The exit statuses of the host program.
#pragma once

namespace kelvarin::cli {

inline constexpr int kExitSuccess = 0;  // "OK" in the dictionary; every package passed
inline constexpr int kExitFailure = 1;  // no "OK", a skipped function, a rejected file
inline constexpr int kExitUsage = 2;    // bad command line, input file or script: nothing done

}  // namespace kelvarin::cli
