// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file that export writes with -o.

#include <string>
#include <string_view>

namespace mirtovan {

// Writes bytes to path as the shell's ">" would for this user: every link on the way is followed under the
// kernel's rule of protected links (a link in a sticky folder that everyone may write to only when it is this
// user's or the folder owner's), and an existing file must be writable. A regular file (or none) is replaced
// whole (atomically) and keeps its owner and mode; another user's file that this user may not give away is
// written in place instead, so that it stays theirs. Anything else (a FIFO, a terminal, a device) is opened
// and written straight through, so that it stays what it is. std::runtime_error names path when the write
// fails.
void WriteOutputFile(const std::string& path, std::string_view bytes);

} // namespace mirtovan
