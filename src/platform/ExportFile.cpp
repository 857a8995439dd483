// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ExportFile.h"

#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace mirtovan {
namespace {

// lstat does not follow a link, so a link to a folder fails S_ISDIR; the result is true only for a
// real folder owned by the effective user, and false for a missing path.
bool IsOwnFolder(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
}

// Only values that begin with '/' count; an unset, empty or relative value gives nullopt, so it is
// passed over as though unset.
std::optional<std::string> AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/')
        return std::nullopt;
    return std::string(value);
}

// HOME comes first; the password entry of the effective user is the fallback, and it too must be
// an absolute path.
std::string HomeFolder() {
    if (auto home = AbsoluteVariable("HOME"))
        return *home;
    const passwd* entry = ::getpwuid(::geteuid());
    if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/')
        throw std::runtime_error("cannot find the folder for exported files: the user has no home folder");
    return entry->pw_dir;
}

// The runtime folder is used only as it is and is never created; the cache folder is created with
// any missing parents, and an existing one is no error.
std::string BaseFolder() {
    if (auto runtime = AbsoluteVariable("XDG_RUNTIME_DIR"); runtime && IsOwnFolder(*runtime))
        return *runtime;
    const std::string cache = AbsoluteVariable("XDG_CACHE_HOME").value_or(HomeFolder() + "/.cache");
    std::error_code error;
    std::filesystem::create_directories(cache, error);
    if (error)
        throw std::runtime_error("cannot create the folder " + cache + ": " + error.message());
    return cache;
}

} // namespace

std::string ExportFolder() {
    const std::string folder = BaseFolder() + "/mirtovan";
    // EEXIST is accepted because the folder from an earlier run is reused; a file or link already
    // at that name also gives EEXIST, and the checked open below then fails on it.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw std::runtime_error("cannot create the folder " + folder + ": " + std::strerror(errno));
    // Checked and tightened through one descriptor, so a link swapped in between cannot redirect either.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {};
    // O_NOFOLLOW makes the open fail on a link and O_DIRECTORY on anything but a folder, so either
    // case leaves fd negative and own false.
    const bool own = fd >= 0 && ::fstat(fd, &status) == 0 && status.st_uid == ::geteuid();
    // fchmod runs only when the permission bits differ; for example, a folder found at 0755 is
    // narrowed to 0700.
    const bool tightened = own && ((status.st_mode & 0777) == 0700 || ::fchmod(fd, 0700) == 0);
    // The descriptor is closed before either throw, so neither error path keeps it open.
    if (fd >= 0)
        ::close(fd);
    if (!own)
        throw std::runtime_error("the folder " + folder +
                                 " for exported files is not a folder of this user's own");
    if (!tightened)
        throw std::runtime_error("cannot make the folder " + folder + " private");
    return folder;
}

std::string WriteExportFile(std::string_view bytes) {
    // For example, with XDG_RUNTIME_DIR=/run/user/1000 the result is
    // /run/user/1000/mirtovan/Untitled.txt.
    const std::string path = ExportFolder() + "/" + std::string(ExportFileName);
    WriteFileAtomically(path, bytes);
    return path;
}

} // namespace mirtovan
