// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry/HiveFile.h"

#include "platform/AtomicFile.h"
#include "platform/LinkResolution.h"
#include "platform/registry/RegistryError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>
#include <utility>

namespace mirtovan {
namespace {

namespace fs = std::filesystem;

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

[[noreturn]] void FailNotRegular(const std::string& what, const std::string& path, mode_t mode) {
    throw RegistryError("The registry " + what + " " + path + " is " + KindOf(mode) +
                        ", not a regular file; it was not opened.");
}

[[noreturn]] void FailSystem(const std::string& doing, const std::string& path, int error) {
    throw RegistryError("Cannot " + doing + " the registry file " + path + ": " + std::strerror(error) + ".");
}

void CheckHiveStatus(const std::string& path, const struct stat& status) {
    if (!S_ISREG(status.st_mode))
        FailNotRegular("file", path, status.st_mode);
    if (static_cast<std::uintmax_t>(status.st_size) > MaximumHiveSize)
        throw RegistryError("The registry file " + path + " is too large (" + std::to_string(status.st_size) +
                            " bytes; a registry file holds at most 16 MB); it was not read.");
}

// Whether a write may follow the link at path, whose own status is link: only in a folder of the writing
// user, and only the writer's own link or the folder owner's (the rule of the kernel's protected links, with
// any folder of another user taken as shared). Root saving into a user's folder so never writes where that
// user points it.
bool MayFollowLink(const std::string& path, const struct stat& link) {
    const std::string folder = fs::path(path).parent_path().string();
    struct stat status {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &status) != 0)
        return false;
    const uid_t writer = ::geteuid();
    return status.st_uid == writer && (link.st_uid == writer || link.st_uid == status.st_uid);
}

// Whether a write may follow a link on the way to a hive's folder (or from a hive's link on to its file):
// when the link and the folder that holds it are each the writing user's or root's. A folder of another user
// is theirs to point anywhere, root's own among them.
bool MayFollowLinkOnTheWay(const LinkOnTheWay& link) {
    const auto trusted = [](uid_t owner) { return owner == ::geteuid() || owner == 0; };
    return trusted(link.Link.st_uid) && trusted(link.Folder.st_uid);
}

// path with every link on the way followed under MayFollowLinkOnTheWay; raises RegistryError naming what (a
// registry "folder" or "file") at shown for a link that may not be followed.
std::string ResolvedOnTheWay(const std::string& path, const std::string& what, const std::string& shown) {
    const ResolvedPath resolved = ResolveLinks(path, MayFollowLinkOnTheWay);
    if (resolved.RefusedLink)
        throw RegistryError("The registry " + what + " " + shown + " is reached through the link " +
                            *resolved.RefusedLink +
                            ", which another user could have made (it or its folder is not yours); it was "
                            "not followed, and nothing was written.");
    if (resolved.Error != 0)
        FailSystem("write", shown, resolved.Error);
    return resolved.Path;
}

[[noreturn]] void FailUntrustedLink(const std::string& what, const std::string& path) {
    throw RegistryError(
        "The registry " + what + " " + path +
        " is a link that another user could have made (its folder or the link is not yours); it "
        "was not followed, and nothing was written.");
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : Fd(fd) {}
    ~FileDescriptor() {
        if (Fd >= 0)
            ::close(Fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return Fd; }
    int Release() { return std::exchange(Fd, -1); }

private:
    int Fd;
};

} // namespace

std::string ReadHiveFile(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return {};
        FailSystem("read", path, errno);
    }
    CheckHiveStatus(path, status);
    // Non-blocking: a FIFO put in its place since the check must not hang the open.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0)
        FailSystem("open", path, errno);
    if (::fstat(file.Get(), &status) != 0)
        FailSystem("read", path, errno);
    CheckHiveStatus(path, status);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            FailSystem("read", path, errno);
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > MaximumHiveSize)
            throw RegistryError("The registry file " + path +
                                " is too large (a registry file holds at most 16 MB); it was not read.");
    }
    return bytes;
}

std::string HiveWriteTarget(const std::string& path) {
    const fs::path given(path);
    const std::string folder = given.has_parent_path() ? given.parent_path().string() : ".";
    const std::string inFolder = ResolvedOnTheWay(folder, "folder", folder) + "/" + given.filename().string();
    struct stat status {};
    if (::lstat(inFolder.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return inFolder;
        FailSystem("write", path, errno);
    }
    std::string target = inFolder;
    if (S_ISLNK(status.st_mode)) {
        if (!MayFollowLink(inFolder, status))
            FailUntrustedLink("file", path);
        target = ResolvedOnTheWay(inFolder, "file", path);
        if (::stat(target.c_str(), &status) != 0)
            throw RegistryError("The registry file " + path + " is a link that leads to no file (" +
                                std::strerror(errno) + "); it was left unchanged.");
    }
    if (!S_ISREG(status.st_mode))
        FailNotRegular("file", path, status.st_mode);
    return target;
}

HiveLock::HiveLock(const std::string& hivePath, std::chrono::milliseconds timeout) {
    const std::string path = hivePath + ".lock";
    struct stat status {};
    // The lock file is created only where no link is: never through one.
    int create = O_CREAT | O_NOFOLLOW;
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        if (!MayFollowLink(path, status))
            FailUntrustedLink("lock file", path);
        if (::stat(path.c_str(), &status) != 0)
            throw RegistryError("The registry lock file " + path +
                                " is a link that leads to no file; no file is created through a link, and "
                                "nothing was written.");
        create = 0;
    }
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        FailNotRegular("lock file", path, status.st_mode);
    FileDescriptor file(::open(path.c_str(), O_RDONLY | create | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (file.Get() < 0)
        throw RegistryError("Cannot open the registry lock file " + path + ": " + std::strerror(errno) + ".");
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        FailNotRegular("lock file", path, status.st_mode);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            throw RegistryError("Cannot lock the registry lock file " + path + ": " + std::strerror(errno) +
                                ".");
        if (std::chrono::steady_clock::now() >= deadline)
            throw RegistryError("The registry file " + hivePath + " is locked by another program (" + path +
                                "); gave up after " + std::to_string(timeout.count()) +
                                " ms. Nothing was written.");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Descriptor = file.Release();
}

HiveLock::~HiveLock() {
    // Closing the descriptor releases the lock.
    ::close(Descriptor);
}

void ReplaceHiveFile(const std::string& path, std::string_view bytes) {
    struct stat status {};
    std::optional<unsigned> mode;
    if (::stat(path.c_str(), &status) == 0)
        mode = status.st_mode & 07777;
    try {
        WriteFileAtomically(path, bytes, mode);
    } catch (const std::runtime_error& error) {
        throw RegistryError(std::string("The registry file could not be saved (") + error.what() + ").");
    }
}

} // namespace mirtovan
