// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a whole file so that readers see either the old file or the complete new one, never a part.

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace mirtovan {

// Writes all of bytes to fd, again after an interruption. 0, or the errno of the write that failed.
int WriteWhole(int fd, std::string_view bytes);

// The owner a replaced file keeps.
struct FileOwner {
    uid_t User;
    gid_t Group;
};

// Writes bytes to a temporary file beside path ("<name>.saving-XXXXXX"), flushes it to disk, renames it over
// path and flushes the folder, so the new name survives a crash too. The file gets the permission bits mode
// when given, else those of a new file, and the owner when given (which needs the right to give it). First
// removes the temporary files that writes of path killed midway left beside it (those of writes still under
// way stay). On failure the temporary file is removed, path is left as it was, and std::runtime_error says
// what went wrong.
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::optional<unsigned> mode = std::nullopt,
                         std::optional<FileOwner> owner = std::nullopt);

} // namespace mirtovan
