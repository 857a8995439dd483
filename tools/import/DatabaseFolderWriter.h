// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Putting a plug-in database into an install folder so that the folder is never half-written: the file goes
// in under a temporary name and is renamed; a folder that does not exist yet is assembled under a temporary
// name beside it, with a copy of the resource library, and renamed whole. What imports killed midway left
// beside their target (the database's temporary files, a new folder's temporary folders) goes at the next.

#include <string>
#include <string_view>

namespace mirtovan {

enum class FolderOutcome {
    Existing, // the folder was there; only the database was written
    Created,  // the folder was made, holding the resource library and the database
};

// Writes databaseFile (a name) with bytes into folder. A missing folder is created with a copy of
// resourceLibrary (a path; needed only then). Throws std::runtime_error saying what failed; whatever was
// begun is removed again.
FolderOutcome WriteDatabaseIntoFolder(const std::string& folder, const std::string& databaseFile,
                                      std::string_view bytes, const std::string& resourceLibrary);

} // namespace mirtovan
