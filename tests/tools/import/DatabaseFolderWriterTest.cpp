// SPDX-License-Identifier: GPL-3.0-or-later
// What imports killed midway left beside their target goes at the next import: the database's temporary
// files in an existing folder, a new folder's temporary folders beside it. What only looks alike, and what an
// import still under way holds, stays.

#include "DatabaseFolderWriter.h"
#include "support/RunCommand.h"
#include "support/TemporaryDirectory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace mirtovan;
using namespace mirtovan::testing;
namespace fs = std::filesystem;

namespace {

// A temporary that an import under way holds, as its writer holds it, until the object dies.
class HeldByARunningImport {
public:
    explicit HeldByARunningImport(const fs::path& path) : Fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        EXPECT_GE(Fd, 0) << path;
        EXPECT_EQ(::flock(Fd, LOCK_EX), 0) << path;
    }
    ~HeldByARunningImport() { ::close(Fd); }
    HeldByARunningImport(const HeldByARunningImport&) = delete;
    HeldByARunningImport& operator=(const HeldByARunningImport&) = delete;

private:
    int Fd;
};

void ExpectPresence(const fs::path& folder, const std::vector<std::string>& names, bool present) {
    for (const std::string& name : names)
        EXPECT_EQ(fs::exists(fs::symlink_status(folder / name)), present) << name;
}

} // namespace

TEST(DatabaseFolderWriter, AnImportRemovesWhatKilledImportsLeftBesideItsTarget) {
    const TemporaryDirectory temp;
    const std::string library = temp.Write("QorvRes32.dll", "library");
    const fs::path elsewhere = temp.Path() / "elsewhere";
    fs::create_directory(elsewhere);

    const fs::path existing = temp.Path() / "existing";
    fs::create_directory(existing);
    const std::vector<std::string> staleFiles{"Bukhari32.dll.saving-a8Zk3q", "Bukhari32.dll.saving-000000"};
    const std::vector<std::string> keptFiles{
        "Bukhari32.dll.saving-b9Yj2p", // held by an import under way
        "Bukhari32.dll.backup",        // the user's own
        "Bukhari32.dll.saving-a8Zk3",  // too short
        "Muslim32.dll.saving-a8Zk3q",  // another database's
        "Bukhari32.dll.saving-folder", // a folder
        "Bukhari32.dll.saving-linked", // a link: what it leads to stays too
    };
    for (const std::string& name : staleFiles)
        fs::copy_file(library, existing / name);
    for (const std::string& name : keptFiles) {
        if (name.ends_with("folder"))
            fs::create_directory(existing / name);
        else if (name.ends_with("linked"))
            fs::create_symlink(library, existing / name);
        else
            fs::copy_file(library, existing / name);
    }
    {
        const HeldByARunningImport running(existing / keptFiles.front());
        EXPECT_EQ(WriteDatabaseIntoFolder(existing.string(), "Bukhari32.dll", "database", library),
                  FolderOutcome::Existing);
    }
    ExpectPresence(existing, staleFiles, false);
    ExpectPresence(existing, keptFiles, true);
    EXPECT_EQ(ReadWholeFile(existing / "Bukhari32.dll"), "database");
    EXPECT_EQ(ReadWholeFile(library), "library");

    const fs::path created = temp.Path() / "hadith";
    const std::vector<std::string> staleFolders{"hadith.importing-a8Zk3q", "hadith.importing-Q0b1c2"};
    const std::vector<std::string> keptEntries{
        "hadith.importing-b9Yj2p", // held by an import under way
        "hadith.importing-a8Zk3",  // too short
        "hadith.importing-linked", // a link to a folder: the folder stays too
        "hadith.importing-afile",  // a file
    };
    for (const std::string& name : staleFolders) {
        fs::create_directory(temp.Path() / name);
        fs::copy_file(library, temp.Path() / name / "QorvRes32.dll");
        fs::copy_file(library, temp.Path() / name / "Bukhari32.dll.saving-a8Zk3q");
    }
    fs::create_directory(temp.Path() / keptEntries[0]);
    fs::create_directory(temp.Path() / keptEntries[1]);
    fs::create_directory_symlink(elsewhere, temp.Path() / keptEntries[2]);
    fs::copy_file(library, temp.Path() / keptEntries[3]);
    {
        const HeldByARunningImport running(temp.Path() / keptEntries[0]);
        EXPECT_EQ(WriteDatabaseIntoFolder(created.string(), "Bukhari32.dll", "database", library),
                  FolderOutcome::Created);
    }
    ExpectPresence(temp.Path(), staleFolders, false);
    ExpectPresence(temp.Path(), keptEntries, true);
    EXPECT_TRUE(fs::is_directory(elsewhere));
    EXPECT_EQ(ReadWholeFile(created / "Bukhari32.dll"), "database");
}
