#pragma once
// Writing a whole file so that readers see either the old file or the complete new one, never a part.

#include <string>
#include <string_view>

namespace mirtovan {

// Writes bytes to a temporary file beside path, flushes it to disk and renames it over path. On failure the
// temporary file is removed, path is left as it was, and std::runtime_error says what went wrong.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace mirtovan
