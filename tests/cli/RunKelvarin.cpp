// Process launching for the end-to-end tests.
#include "tests/cli/RunKelvarin.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

// Runs the binary as a child process with its standard streams tied to files, waits for it to end
// and reads the output files back. With files in place of pipes, the child can't block on a full
// pipe while the parent waits. All runs and writeTempFile share one temporary folder, so
// runKelvarin puts the process id and a run counter into its file names.
extern char** environ;

namespace kelvarin::cli::test {
namespace {

namespace fs = std::filesystem;

// Made on first use and removed when the test program ends.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "kelvarin-cli-XXXXXX").string();
        // mkdtemp overwrites the X's in place, which is why it gets the string's own buffer;
        // afterwards the string holds the real folder name.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempFolder() {
        // With an error_code remove_all reports a failure without throwing, which a destructor
        // must not do. A folder that can't be removed is left behind.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

  private:
    fs::path m_path;
};

const fs::path& tempFolder() {
    static const TempFolder folder;
    return folder.path();
}

// A file that can't be opened gives an empty string, not an error.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The test's environment without a display.
std::vector<std::string> headlessEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // rfind with position 0 tests only the start of the entry. The "=" in the prefix keeps
        // longer names that merely begin with DISPLAY.
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
            entry.rfind("QT_QPA_PLATFORM=", 0) == 0) {
            continue;
        }
        env.push_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    return env;
}

// The pointers lead into the given strings, so the vector must outlive them and stay unchanged.
// The closing null marks the end of the list for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

std::string writeTempFile(const std::string& name, const std::string& content) {
    const fs::path path = tempFolder() / name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // anyone gets the path. A file of the same name is overwritten.
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
}

RunResult runKelvarin(const std::vector<std::string>& args, const std::string& input,
                      const std::vector<std::string>& environment) {
    static int runs = 0;
    const std::string tag = std::to_string(::getpid()) + "-" + std::to_string(++runs);
    const std::string in = writeTempFile("stdin-" + tag, input);
    const std::string out = (tempFolder() / ("stdout-" + tag)).string();
    const std::string err = (tempFolder() / ("stderr-" + tag)).string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> argv{KELVARIN_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = headlessEnvironment();
    for (const std::string& entry : environment) {
        // The name keeps its "=": "DISPLAY=:1" gives "DISPLAY=", which removes the inherited entry
        // before the new one is added. Each entry needs an "=", as without one the name would be
        // empty and match every variable.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        std::erase_if(env, [&](const std::string& e) { return e.rfind(name, 0) == 0; });
        env.push_back(entry);
    }
    // Taken only once both lists are complete, because a later push_back could move the strings.
    auto argvPointers = pointers(argv);
    auto envPointers = pointers(env);

    RunResult result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, KELVARIN_BINARY, &actions, nullptr, argvPointers.data(),
                                    envPointers.data());
    // Released before the check, so a failed start frees them too. posix_spawn returns its error
    // number, hence strerror on the result and not on errno.
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error(std::string("cannot start kelvarin: ") + std::strerror(spawned));
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    // Read only after the wait, when the child has finished writing.
    result.out = slurp(out);
    result.err = slurp(err);
    return result;
}

}  // namespace kelvarin::cli::test
