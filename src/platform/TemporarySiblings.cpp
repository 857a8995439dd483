// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TemporarySiblings.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace mirtovan {
namespace {

constexpr std::size_t TemporaryLetters = 6;

bool IsKind(const struct stat& status, TemporaryKind kind) {
    return kind == TemporaryKind::Folder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode);
}

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Removes the temporary name in folder when no writer holds it. The lock taken to judge it is held until it
// is gone, so that a writer that has only just made it finds it removed (HoldTemporary) and makes another.
void RemoveIfAbandoned(int folder, const std::string& folderPath, const char* name, TemporaryKind kind) {
    struct stat status {};
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !IsKind(status, kind) ||
        status.st_uid != ::geteuid())
        return;
    const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                      (kind == TemporaryKind::Folder ? O_DIRECTORY : 0);
    const int fd = ::openat(folder, name, flags);
    if (fd < 0)
        return;
    struct stat opened {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && SameFile(opened, status)) {
        if (kind == TemporaryKind::File) {
            ::unlinkat(folder, name, 0);
        } else {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::path(folderPath) / name, ignored);
        }
    }
    ::close(fd);
}

} // namespace

bool IsTemporarySiblingName(std::string_view name, std::string_view targetName, std::string_view infix) {
    if (!name.starts_with(targetName) || name.size() != targetName.size() + infix.size() + TemporaryLetters)
        return false;
    name.remove_prefix(targetName.size());
    if (!name.starts_with(infix))
        return false;
    name.remove_prefix(infix.size());
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

bool HoldTemporary(int fd) {
    // A file system that cannot lock it (some network ones cannot lock a folder) lets no clean-up judge it
    // either: it is kept as it is.
    if (::flock(fd, LOCK_EX) != 0)
        return true;
    struct stat status {};
    return ::fstat(fd, &status) != 0 || status.st_nlink > 0;
}

void RemoveLeftoverTemporaries(const std::string& target, std::string_view infix, TemporaryKind kind) {
    const std::filesystem::path path(target);
    const std::string folderPath = path.has_parent_path() ? path.parent_path().string() : ".";
    DIR* folder = ::opendir(folderPath.c_str());
    if (!folder)
        return;
    const std::string targetName = path.filename().string();
    while (const dirent* entry = ::readdir(folder))
        if (IsTemporarySiblingName(entry->d_name, targetName, infix))
            RemoveIfAbandoned(::dirfd(folder), folderPath, entry->d_name, kind);
    ::closedir(folder);
}

} // namespace mirtovan
