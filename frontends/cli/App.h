// The command line of the kelvarin host program.
#pragma once

namespace kelvarin::cli {

// Parses the command line and runs the command. Returns the exit status: 0 success, 1 the
// operation did not succeed (no "OK", a skipped function, a rejected file, an internal fault),
// 2 a usage error with its one-line report on standard error and nothing else done.
int runKelvarin(int argc, char** argv);

}  // namespace kelvarin::cli
