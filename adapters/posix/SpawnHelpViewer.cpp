// posix_spawnp reports a failed exec as its result, so a missing viewer is seen at once.
#include "adapters/posix/SpawnHelpViewer.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>
#include <vector>

#include "automation/AutomationError.h"

extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace kelvarin::posix {

SpawnHelpViewer::SpawnHelpViewer(std::string viewer) : m_viewer(std::move(viewer)) {}

uintptr_t SpawnHelpViewer::showHelp(uintptr_t, const Text& path, uint32_t, int32_t) {
    std::string file = toUtf8(path);
    std::vector<char*> argv{m_viewer.data(), file.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, m_viewer.c_str(), nullptr, nullptr, argv.data(), environ);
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
