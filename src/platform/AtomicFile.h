#pragma once
// Writing a whole file so that readers see either the old file or the complete new one, never a part.

#include <optional>
#include <string>
#include <string_view>

namespace mirtovan {

// Writes bytes to a temporary file beside path, flushes it to disk, renames it over path and flushes the
// folder, so the new name survives a crash too. The file gets the permission bits mode when given, else those
// of a new file. On failure the temporary file is removed, path is left as it was, and std::runtime_error
// says what went wrong.
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::optional<unsigned> mode = std::nullopt);

} // namespace mirtovan
