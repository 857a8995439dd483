// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"

#include "platform/TemporarySiblings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string_view>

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

// The folder that holds path, for flushing the rename.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A temporary file's name is the file's, this, and mkostemp's six letters and digits.
constexpr std::string_view TemporaryInfix = ".saving-";

// A new temporary file beside path, open and held as in use (see TemporarySiblings.h).
int CreateHeldTemporaryFile(const std::string& path, std::string& temporary) {
    for (;;) {
        temporary = path + std::string(TemporaryInfix) + "XXXXXX";
        const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0)
            Fail(path, {}, errno);
        if (HoldTemporary(fd))
            return fd;
        ::close(fd);
    }
}

} // namespace

int WriteWhole(int fd, std::string_view bytes) {
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes, std::optional<unsigned> mode,
                         std::optional<FileOwner> owner) {
    RemoveLeftoverTemporaries(path, TemporaryInfix, TemporaryKind::File);
    std::string temporary;
    const int fd = CreateHeldTemporaryFile(path, temporary);
    if (const int error = WriteWhole(fd, bytes); error != 0) {
        ::close(fd);
        Fail(path, temporary, error);
    }
    // The owner first: a change of owner clears the set-user and set-group bits that the mode may give.
    if ((owner && ::fchown(fd, owner->User, owner->Group) != 0) ||
        ::fchmod(fd, mode ? static_cast<mode_t>(*mode) : NewFileMode()) != 0 || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        Fail(path, temporary, error);
    }
    // The lock stays with a second descriptor until the rename is done: a clean-up never takes the file for a
    // killed save's.
    const int held = ::dup(fd);
    if (held < 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        if (held >= 0)
            ::close(held);
        Fail(path, temporary, error);
    }
    ::close(held);
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        Fail(path, {}, errno);
    // Some file systems cannot flush a folder; they keep the rename anyway.
    const bool flushed = ::fsync(folder) == 0 || errno == EINVAL || errno == EROFS;
    const int error = errno;
    ::close(folder);
    if (!flushed)
        Fail(path, {}, error);
}

} // namespace mirtovan
