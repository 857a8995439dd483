// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a whole file so that readers see either the old file or the complete new one, never a part.

#include <optional>
#include <string>
#include <string_view>

namespace mirtovan {

// Writes bytes to a temporary file beside path ("<name>.saving-XXXXXX"), flushes it to disk, renames it over
// path and flushes the folder, so the new name survives a crash too. The file gets the permission bits mode
// when given, else those of a new file. On failure the temporary file is removed, path is left as it was, and
// std::runtime_error says what went wrong.
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::optional<unsigned> mode = std::nullopt);

// Removes the temporary files that writes of path, killed midway, left beside it: regular files named as
// WriteFileAtomically names them, nothing else. Call it only while no other process can be writing path
// (under the lock its writers share): another writer's temporary file looks the same. Best effort: a file
// that cannot be removed is left.
void RemoveLeftoverTemporaryFiles(const std::string& path);

} // namespace mirtovan
