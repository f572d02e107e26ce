// The temporary file is opened relative to the folder's own descriptor, so a folder swapped for a
// link mid-way cannot redirect it, and it is never a name another program could have prepared.
#include "adapters/posix/ReplaceFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kelvarin::posix {
namespace {

class Descriptor {
  public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // The close's own result: a write that the system reports only now is a failure too.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0 || errno == EINTR;
    }

  private:
    int m_fd;
};

std::string reasonOf(int error) {
    return std::strerror(error);
}

// Why the entry name in folder cannot be replaced; empty when there is none (exists false) or
// it is a regular file (status its own, not a link's target's).
std::string refusalOf(int folder, const std::string& name, struct stat& status, bool& exists) {
    exists = ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists)
        return errno == ENOENT ? std::string() : reasonOf(errno);
    if (S_ISDIR(status.st_mode))
        return "it is a folder";
    if (!S_ISREG(status.st_mode))
        return "it is not a regular file";
    return {};
}

// ".NAME." and twelve random letters and digits, then ".part"; a long NAME is cut so that the
// whole stays within the 255 bytes a file name may have.
std::string temporaryName(std::string_view name) {
    static constexpr char kAlphabet[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char random[12] = {};
    std::size_t got = 0;
    while (got < sizeof random) {
        const ssize_t n = ::getrandom(random + got, sizeof random - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;  // no randomness left: the exclusive create still refuses any existing name
        got += static_cast<std::size_t>(n);
    }
    std::string result = "." + std::string(name.substr(0, 200)) + ".";
    for (const unsigned char byte : random)
        result += kAlphabet[byte % (sizeof kAlphabet - 1)];
    return result + ".part";
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::string replaceFile(const std::string& path, std::string_view bytes) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folderPath =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return "it is a folder";

    const Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return reasonOf(errno);
    struct stat existing {};
    bool replacing = false;
    if (std::string refusal = refusalOf(folder.get(), name, existing, replacing); !refusal.empty())
        return refusal;

    // A new file gets the permissions any new file of the user's gets; a replaced one keeps its
    // own, and its content is never readable under wider ones in between.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(name);
        fd = ::openat(folder.get(), temporary.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      replacing ? S_IRUSR | S_IWUSR : 0666);
        if (fd < 0 && errno != EEXIST)
            return reasonOf(errno);
    }
    if (fd < 0)
        return reasonOf(EEXIST);
    Descriptor file(fd);
    const auto failWith = [&](int cause) {
        file.close();
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        return reasonOf(cause);
    };
    if (replacing && ::fchmod(file.get(), existing.st_mode & 0777) != 0)
        return failWith(errno);
    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0)
        return failWith(errno);
    if (!file.close())
        return failWith(errno);
    // What the path names may have changed while the file was written.
    struct stat now {};
    bool stillThere = false;
    if (std::string refusal = refusalOf(folder.get(), name, now, stillThere); !refusal.empty()) {
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        return refusal;
    }
    if (::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0)
        return failWith(errno);
    return {};
}

}  // namespace kelvarin::posix
