// The viewer is looked up on PATH before it is started: how a failed exec is reported differs
// between C libraries (and under valgrind), a missing program must be an error everywhere.
#include "adapters/posix/SpawnHelpViewer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "automation/AutomationError.h"

extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace kelvarin::posix {

namespace {

bool isExecutable(const std::string& path) {
    return access(path.c_str(), X_OK) == 0;
}

// The program as execvp would find it: a name with a slash as it is, else the first executable
// of that name in a PATH folder (an empty entry is the current folder).
std::optional<std::string> resolveProgram(const std::string& program) {
    if (program.empty())
        return std::nullopt;
    if (program.find('/') != std::string::npos) {
        return isExecutable(program) ? std::optional(program) : std::nullopt;
    }
    const char* pathVariable = std::getenv("PATH");  // NOLINT(concurrency-mt-unsafe)
    std::string_view folders = pathVariable != nullptr ? pathVariable : "/usr/bin:/bin";
    while (true) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        std::string candidate = folder.empty() ? program : std::string(folder) + "/" + program;
        if (isExecutable(candidate))
            return candidate;
        if (colon == std::string_view::npos)
            return std::nullopt;
        folders.remove_prefix(colon + 1);
    }
}

}  // namespace

SpawnHelpViewer::SpawnHelpViewer(std::string viewer) : m_viewer(std::move(viewer)) {}

uintptr_t SpawnHelpViewer::showHelp(uintptr_t, const Text& path, uint32_t, int32_t) {
    std::string file = toUtf8(path);
    std::optional<std::string> program = resolveProgram(m_viewer);
    std::vector<char*> argv{m_viewer.data(), file.data(), nullptr};
    pid_t pid = 0;
    const int rc = program
                       ? posix_spawn(&pid, program->c_str(), nullptr, nullptr, argv.data(), environ)
                       : ENOENT;
    if (rc != 0) {
        throw AutomationError(err::kInvalidCall, u"Cannot start the help viewer '" +
                                                     fromUtf8(m_viewer) + u"': " +
                                                     fromUtf8(std::strerror(rc)));
    }
    // The viewer outlives this call; reap it in the background so no zombie is left.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return 0;
}

}  // namespace kelvarin::posix
