// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseFolderWriter.h"

#include "data/ProductInfo.h"
#include "platform/AtomicFile.h"
#include "platform/TemporarySiblings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace mirtovan {
namespace {

// Temporary folders are named as the folder plus this infix plus the six characters mkdtemp
// chooses; the same infix finds leftovers.
constexpr std::string_view TemporaryInfix = ".importing-";

// A new empty folder beside folder, named after it, held as in use while held lives (see
// TemporarySiblings.h); the folders that imports killed midway left there are removed first.
fs::path TemporaryFolderBeside(const fs::path& folder, int& held) {
    RemoveLeftoverTemporaries(folder.string(), TemporaryInfix, TemporaryKind::Folder);
    for (;;) {
        std::string pattern = folder.string() + std::string(TemporaryInfix) + "XXXXXX";
        // mkdtemp fills the XXXXXX of pattern in place and creates the folder with owner-only
        // access.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a folder beside " + folder.string() + ": " +
                                     std::strerror(errno));
        held = ::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // When the new folder cannot be opened or held, the loop makes another with a fresh name.
        if (held >= 0 && HoldTemporary(held))
            return pattern;
        if (held >= 0)
            ::close(held);
    }
}

// The database and a copy of the resource library go into a temporary folder, which is then
// renamed into place, so the folder appears only when complete. On failure the temporary is
// removed and the message rethrown.
void AssembleFolder(const fs::path& folder, const std::string& databaseFile, std::string_view bytes,
                    const std::string& resourceLibrary) {
    int held = -1;
    const fs::path temporary = TemporaryFolderBeside(folder, held);
    try {
        fs::copy_file(resourceLibrary, temporary / ResourceLibraryFile);
        WriteFileAtomically((temporary / databaseFile).string(), bytes);
        // Owner rwx, others read and search (0755), in place of mkdtemp's owner-only mode.
        fs::permissions(temporary, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
        fs::rename(temporary, folder);
        ::close(held);
    } catch (const std::exception& error) {
        std::error_code ignored;
        fs::remove_all(temporary, ignored);
        ::close(held);
        throw std::runtime_error(error.what());
    }
}

} // namespace

FolderOutcome WriteDatabaseIntoFolder(const std::string& folder, const std::string& databaseFile,
                                      std::string_view bytes, const std::string& resourceLibrary) {
    std::error_code error;
    // With the error_code form, a missing folder comes back as not found instead of throwing.
    const fs::file_status status = fs::status(folder, error);
    if (fs::exists(status)) {
        if (!fs::is_directory(status))
            throw std::runtime_error(folder + " is not a folder");
        // An existing folder only has its database file replaced; no resource library is copied
        // in.
        WriteFileAtomically((fs::path(folder) / databaseFile).string(), bytes);
        return FolderOutcome::Existing;
    }
    const fs::path path = fs::path(folder).lexically_normal();
    // A trailing separator leaves an empty filename, so parent_path is used: "out/db/" names
    // out/db, whose parent out must already exist.
    const fs::path parent = fs::absolute(path.has_filename() ? path : path.parent_path()).parent_path();
    if (!fs::is_directory(parent, error))
        throw std::runtime_error("the folder " + parent.string() + ", which would hold " + folder +
                                 ", does not exist");
    AssembleFolder(fs::absolute(path.has_filename() ? path : path.parent_path()), databaseFile, bytes,
                   resourceLibrary);
    return FolderOutcome::Created;
}

} // namespace mirtovan
