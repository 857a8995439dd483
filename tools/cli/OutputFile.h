// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file that export writes with -o.

#include <string>
#include <string_view>

namespace mirtovan {

// Writes bytes to path: replaced whole (atomically) when path is absent or a regular file, through a link to
// one at the file it leads to; anything else (a FIFO, a terminal, a device, a link to one) is opened and
// written straight through, as a shell's ">" does, so that it stays what it is. std::runtime_error names
// path when the write fails.
void WriteOutputFile(const std::string& path, std::string_view bytes);

} // namespace mirtovan
