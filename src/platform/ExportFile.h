// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The export file: always "Untitled.txt", in a folder of the user's own. The shared /tmp would let another
// user plant the name as a link to one of this user's files.

#include <string>
#include <string_view>

namespace mirtovan {

inline constexpr std::string_view ExportFileName = "Untitled.txt";

// "mirtovan" in the user's runtime folder (XDG_RUNTIME_DIR, when it is an absolute path to a folder of the
// user's own), else in the user's cache folder (XDG_CACHE_HOME when absolute, else ~/.cache). It is created
// readable by its owner only; an existing one must be a real folder (not a link) of the user's own, and is
// made owner-only. std::runtime_error when there is no such folder.
std::string ExportFolder();

// Writes the bytes as the export file, replacing an earlier one whole at once: readers never see a part, and
// a link planted in its place is replaced, never written through. Returns the file's path; throws
// std::runtime_error, leaving any earlier file as it was, when it cannot be written.
std::string WriteExportFile(std::string_view bytes);

} // namespace mirtovan
