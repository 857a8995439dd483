// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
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

std::string NameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// A temporary file's name is the file's, this, and mkostemp's six letters and digits.
constexpr std::string_view TemporaryInfix = ".saving-";
constexpr std::size_t TemporaryLetters = 6;

bool IsTemporaryFileOf(std::string_view name, std::string_view fileName) {
    if (!name.starts_with(fileName) ||
        name.size() != fileName.size() + TemporaryInfix.size() + TemporaryLetters)
        return false;
    name.remove_prefix(fileName.size());
    if (!name.starts_with(TemporaryInfix))
        return false;
    name.remove_prefix(TemporaryInfix.size());
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

} // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes, std::optional<unsigned> mode) {
    std::string temporary = path + std::string(TemporaryInfix) + std::string(TemporaryLetters, 'X');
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
    if (::fchmod(fd, mode ? static_cast<mode_t>(*mode) : NewFileMode()) != 0 || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        Fail(path, temporary, error);
    }
    if (::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0)
        Fail(path, temporary, errno);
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

void RemoveLeftoverTemporaryFiles(const std::string& path) {
    DIR* folder = ::opendir(FolderOf(path).c_str());
    if (!folder)
        return;
    const std::string fileName = NameOf(path);
    while (const dirent* entry = ::readdir(folder)) {
        struct stat status {};
        if (IsTemporaryFileOf(entry->d_name, fileName) &&
            ::fstatat(::dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode))
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

} // namespace mirtovan
