// Bounded whole-file reads with the reason of a failure.
#include "frontends/cli/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "frontends/cli/UsageError.h"

namespace kelvarin::cli {
namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

  private:
    int m_fd;
};

}  // namespace

std::string readInputFile(const std::string& path, const char* what, std::uintmax_t maxBytes) {
    const auto fail = [&](const std::string& reason) {
        return UsageError(path + ": cannot read the " + what + ": " + reason);
    };
    const auto tooLarge = [&] {
        return fail("it is larger than the limit of " + std::to_string(maxBytes) + " bytes");
    };
    // Non-blocking, so that opening a FIFO with no writer returns at once and is refused below.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        throw fail(std::strerror(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        throw fail(std::strerror(errno));
    if (S_ISDIR(status.st_mode))
        throw fail("it is a folder");
    if (!S_ISREG(status.st_mode))
        throw fail("it is not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        throw tooLarge();

    // Files whose size the system does not know (as under /proc) or that grow while being read
    // stop at one byte past the limit.
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw fail(std::strerror(errno));
        if (got == 0)
            return bytes;
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes)
            throw tooLarge();
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace kelvarin::cli
