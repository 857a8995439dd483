// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputFile.h"

#include "platform/AtomicFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace mirtovan {
namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
    throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
}

void WriteStraightThrough(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file)
        Fail(path, errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written)
        Fail(path, writeError);
    if (!closed)
        Fail(path, errno);
}

} // namespace

void WriteOutputFile(const std::string& path, std::string_view bytes) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return WriteStraightThrough(path, bytes);
        // A link stays a link: the file it leads to is the one replaced.
        char target[PATH_MAX];
        if (!::realpath(path.c_str(), target))
            Fail(path, errno);
        return WriteFileAtomically(target, bytes);
    }
    // A link that leads nowhere: the shell creates the file it names.
    if (::lstat(path.c_str(), &status) == 0)
        return WriteStraightThrough(path, bytes);
    WriteFileAtomically(path, bytes);
}

} // namespace mirtovan
