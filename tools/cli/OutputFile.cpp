// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputFile.h"

#include "platform/AtomicFile.h"
#include "platform/LinkResolution.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace mirtovan {
namespace {

[[noreturn]] void Fail(const std::string& path, int error, const std::string& why = {}) {
    throw std::runtime_error("cannot write " + path + ": " + std::strerror(error) + why);
}

void WriteStraightThrough(const std::string& path, const std::string& target, std::string_view bytes,
                          int truncate) {
    const int fd = ::open(target.c_str(), O_WRONLY | truncate | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        Fail(path, errno);
    if (const int error = WriteWhole(fd, bytes); error != 0) {
        ::close(fd);
        Fail(path, error);
    }
    if (::close(fd) != 0)
        Fail(path, errno);
}

// Whether this process may give a new file the owner of status: root may, a user only their own files in
// one of their groups.
bool MayGiveOwner(const struct stat& status) {
    if (::geteuid() == 0)
        return true;
    if (status.st_uid != ::geteuid())
        return false;
    if (status.st_gid == ::getegid())
        return true;
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(
        static_cast<std::size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    return std::find(groups.begin(), groups.end(), status.st_gid) != groups.end();
}

} // namespace

void WriteOutputFile(const std::string& path, std::string_view bytes) {
    const ResolvedPath resolved = ResolveLinks(path, ProtectedLinkRuleAllows);
    if (resolved.RefusedLink)
        Fail(path, EACCES,
             " (" + *resolved.RefusedLink +
                 " is a link in a shared folder that neither you nor the folder's owner made; it was not "
                 "followed)");
    if (resolved.Error != 0)
        Fail(path, resolved.Error);
    const std::string& target = resolved.Path;
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        if (errno != ENOENT)
            Fail(path, errno);
        return WriteFileAtomically(target, bytes);
    }
    // A FIFO, a terminal or a device stays what it is.
    if (!S_ISREG(status.st_mode))
        return WriteStraightThrough(path, target, bytes, 0);
    // As the shell's ">" would, the write needs the right to write the file itself.
    const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        Fail(path, errno);
    const bool checked = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    ::close(fd);
    if (!checked)
        Fail(path, EINVAL);
    // Replaced whole, keeping its owner and mode; a file whose owner this user may not give to a new file is
    // written in place instead, and so stays its owner's.
    if (!MayGiveOwner(status))
        return WriteStraightThrough(path, target, bytes, O_TRUNC);
    WriteFileAtomically(target, bytes, status.st_mode & 07777, FileOwner{status.st_uid, status.st_gid});
}

} // namespace mirtovan
