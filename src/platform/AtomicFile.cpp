#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace mirtovan {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& temporary, int error) {
    if (!temporary.empty())
        ::unlink(temporary.c_str());
    throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
}

// The permissions a newly created file gets under the process's file mode mask.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        Fail(path, {}, errno);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            Fail(path, temporary, error);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fchmod(fd, NewFileMode()) != 0 || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        Fail(path, temporary, error);
    }
    if (::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0)
        Fail(path, temporary, errno);
}

} // namespace mirtovan
