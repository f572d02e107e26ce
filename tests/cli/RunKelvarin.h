// Runs the kelvarin binary as a host tool would, capturing what it prints and its exit status.
#pragma once

#include <string>
#include <vector>

namespace kelvarin::cli::test {

struct RunResult {
    int status = -1;  // the exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Runs the binary with `args`, `input` on standard input (not a terminal) and the environment of
// the test minus any display, so every run is headless; each "NAME=value" of `environment` takes
// the place of the test's own NAME.
RunResult runKelvarin(const std::vector<std::string>& args, const std::string& input = {},
                      const std::vector<std::string>& environment = {});

// Writes a file into a folder of the test program's own, removed when the program ends.
std::string writeTempFile(const std::string& name, const std::string& content);

}  // namespace kelvarin::cli::test
