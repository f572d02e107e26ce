// Plain POSIX reads, so a compressed file stays compressed bytes and a pipe never blocks the load.
#include "adapters/libxml2/DocumentFile.h"

#include <fcntl.h>
#include <libxml/xmlerror.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace kelvarin::libxml2 {
namespace {

// The errno values open, fstat and read can give, as libxml2 numbers them.
int32_t ioCode(int error) {
    switch (error) {
        case EACCES:
            return XML_IO_EACCES;
        case EPERM:
            return XML_IO_EACCES;
        case ENOENT:
            return XML_IO_ENOENT;
        case ENOTDIR:
            return XML_IO_ENOTDIR;
        case EISDIR:
            return XML_IO_EISDIR;
        case ENAMETOOLONG:
            return XML_IO_ENAMETOOLONG;
        case EMFILE:
            return XML_IO_EMFILE;
        case ENFILE:
            return XML_IO_ENFILE;
        case ENOMEM:
            return XML_IO_ENOMEM;
        case EIO:
            return XML_IO_EIO;
        case EFBIG:
            return XML_IO_EFBIG;
        case EINVAL:
            return XML_IO_EINVAL;
        // Other errors share one code, but the reason built by failure still carries the system's
        // own message for them.
        default:
            return XML_IO_UNKNOWN;
    }
}

// error arrives by value, so errno is read at the call, before building the text can change it.
// ENOENT on opening gives a reason like "Cannot open the file: No such file or directory."
FileFailure failure(const char* what, int error) {
    return {XmlLoadStatus::FileUnreadable, ioCode(error),
            std::string(what) + ": " + std::generic_category().message(error) + "."};
}

FileFailure tooLarge(std::uint64_t size) {
    // Stops the build if the shared constant and libxml2's number ever differ.
    static_assert(XML_IO_EFBIG == kXmlCodeFileTooLarge);
    return {XmlLoadStatus::LimitExceeded, XML_IO_EFBIG, fileTooLargeReason(size)};
}

// Closes the descriptor on each way out of readDocumentFile. Copies are ruled out because two
// owners would close the same number twice, the second time perhaps hitting a file opened since. A
// negative number from a failed open is left alone.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) noexcept : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const noexcept { return m_fd; }

  private:
    int m_fd;
};

// "/" passes, so folders stay readable in the URL. "%", "?" and "#" do not, since they would start
// an escape, a query or a fragment.
bool isUriPathByte(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return std::string_view("-._~/!$&'()*+,;=:@").find(static_cast<char>(c)) !=
           std::string_view::npos;
}

}  // namespace

std::variant<std::string, FileFailure> readDocumentFile(const std::string& path) {
    constexpr const char* kCannotOpen = "Cannot open the file";
    constexpr const char* kCannotRead = "Cannot read the file";
    // c_str() would end at an embedded NUL, and a different, shorter path would be opened.
    if (path.find('\0') != std::string::npos)
        return failure(kCannotOpen, EINVAL);
    // O_NONBLOCK keeps open() of a FIFO from waiting for a writer; regular files ignore it.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0)
        return failure(kCannotOpen, errno);
    struct stat info {};
    // Asking the descriptor rather than the path describes the very file that was opened, even if
    // the path is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0)
        return failure(kCannotRead, errno);
    // Opening a folder read-only succeeds, so it has to be told apart here.
    if (S_ISDIR(info.st_mode))
        return failure(kCannotRead, EISDIR);
    if (!S_ISREG(info.st_mode)) {
        return FileFailure{XmlLoadStatus::FileUnreadable, XML_IO_UNKNOWN,
                           std::string(kCannotRead) + ": it is not a regular file."};
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    // Checked before the buffer is allocated, so the reported size cannot ask for more memory than
    // the limit.
    if (size > kMaxDocumentBytes)
        return tooLarge(size);

    // Read the size fstat gave, then keep reading to the real end: the file may be growing.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t used = 0;
    std::array<char, 1 << 16> spill{};
    for (;;) {
        // Reads go straight into bytes until it is full, then through spill. A file measured at 10
        // bytes that grows to 15 gives 10 in place and 5 appended; bytes.size() then equals used,
        // so later reads stay on the spill path until one returns 0.
        const bool inPlace = used < bytes.size();
        const ssize_t n = inPlace ? ::read(fd.get(), bytes.data() + used, bytes.size() - used)
                                  : ::read(fd.get(), spill.data(), spill.size());
        if (n < 0) {
            // A signal interrupted the read before any byte arrived, so the same read is repeated.
            if (errno == EINTR)
                continue;
            return failure(kCannotRead, errno);
        }
        if (n == 0)
            break;
        const auto count = static_cast<std::size_t>(n);
        if (!inPlace) {
            // The size from fstat no longer bounds a growing file, so the limit is checked again
            // for each appended piece.
            if (used + count > kMaxDocumentBytes)
                return tooLarge(used + count);
            bytes.append(spill.data(), count);
        }
        used += count;
    }
    // A file that shrank after fstat leaves unread zero bytes at the end; they are cut off here.
    bytes.resize(used);
    return bytes;
}

std::string fileUrl(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path absolute = fs::absolute(fs::path(path), ec);
    // Without a usable absolute path the given one is kept, and the check below still puts a slash
    // before it.
    if (ec)
        absolute = fs::path(path);
    // Only the text is normalised: "/a/../b" becomes "/b" without looking at the disk, so symbolic
    // links are not followed.
    const std::string full = absolute.lexically_normal().generic_string();
    std::string url = "file://";
    if (full.empty() || full.front() != '/')
        url += '/';
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : full) {
        // The unsigned byte keeps both hex indexes between 0 and 15. A blank becomes "%20", and
        // the two UTF-8 bytes C3 A9 become "%C3%A9".
        const auto byte = static_cast<unsigned char>(ch);
        if (isUriPathByte(byte)) {
            url += ch;
        } else {
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 0x0F];
        }
    }
    return url;
}

}  // namespace kelvarin::libxml2
