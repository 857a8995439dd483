// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ExportFile.h"

#include "support/RunCommand.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <stdexcept>

using namespace mirtovan;
using namespace mirtovan::testing;
namespace fs = std::filesystem;

namespace {

// Each test gets a fresh home folder that also serves as the runtime folder, and XDG_CACHE_HOME
// starts unset so the cache fallback comes from HOME. The three variables are declared after Home
// because their initializers read Home.Path(), and members are built in declaration order.
class ExportFileTest : public ::testing::Test {
protected:
    TemporaryDirectory Home;
    ScopedEnvironmentVariable Runtime{"XDG_RUNTIME_DIR", Home.Path().string()};
    ScopedEnvironmentVariable Cache{"XDG_CACHE_HOME", std::nullopt};
    ScopedEnvironmentVariable HomeVariable{"HOME", Home.Path().string()};
};

// symlink_status reports a link's own bits rather than its target's, and masking with perms::all
// keeps only the nine read/write/execute bits, so a result can be compared directly with
// owner_all.
fs::perms PermissionsOf(const fs::path& path) {
    return fs::symlink_status(path).permissions() & fs::perms::all;
}

} // namespace

TEST_F(ExportFileTest, WrittenInAnOwnerOnlyFolderOfTheRuntimeFolderAndReplacedEachTime) {
    const std::string path = WriteExportFile("first\r\n");
    EXPECT_EQ(path, (Home.Path() / "mirtovan" / "Untitled.txt").string());
    EXPECT_EQ(PermissionsOf(Home.Path() / "mirtovan"), fs::perms::owner_all);
    EXPECT_EQ(ReadWholeFile(path), "first\r\n");
    EXPECT_EQ(WriteExportFile("second"), path);
    EXPECT_EQ(ReadWholeFile(path), "second");
    // Two writes leave exactly one entry in the folder: the second replaces the file in place and
    // leaves nothing beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(Home.Path() / "mirtovan"), fs::directory_iterator()), 1);
}

TEST_F(ExportFileTest, APlantedLinkIsReplacedNotWrittenThrough) {
    const std::string victim = Home.Write("victim", "precious");
    // The folder is made before the export, with attributes copied from Home, so the planted link
    // is already in place when WriteExportFile runs.
    fs::create_directory(Home.Path() / "mirtovan", Home.Path());
    fs::create_symlink(victim, Home.Path() / "mirtovan" / "Untitled.txt");
    const std::string path = WriteExportFile("export");
    EXPECT_EQ(ReadWholeFile(victim), "precious");
    // Checked with symlink_status, so this passes only if the path itself is now a regular file
    // and not the planted link.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_EQ(ReadWholeFile(path), "export");
}

TEST_F(ExportFileTest, AnExistingFolderIsMadeOwnerOnlyAndALinkInItsPlaceIsRefused) {
    fs::create_directory(Home.Path() / "mirtovan");
    // The folder starts at 0777, which shows that ExportFolder narrows the mode of a folder it did
    // not create.
    fs::permissions(Home.Path() / "mirtovan", fs::perms::all);
    EXPECT_EQ(ExportFolder(), (Home.Path() / "mirtovan").string());
    EXPECT_EQ(PermissionsOf(Home.Path() / "mirtovan"), fs::perms::owner_all);

    TemporaryDirectory elsewhere;
    fs::remove(Home.Path() / "mirtovan");
    fs::create_directory_symlink(elsewhere.Path(), Home.Path() / "mirtovan");
    EXPECT_THROW(WriteExportFile("export"), std::runtime_error);
    // The write throws instead of following the link, and the folder the link points at stays
    // empty.
    EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
}

TEST_F(ExportFileTest, WithoutARuntimeFolderTheCacheFolderIsUsed) {
    Runtime.Set(std::nullopt);
    EXPECT_EQ(ExportFolder(), (Home.Path() / ".cache" / "mirtovan").string());
    // A relative runtime path is passed over just like an unset one; with XDG_CACHE_HOME set, the
    // folder under it is used instead of HOME/.cache.
    Runtime.Set("relative/runtime");
    Cache.Set((Home.Path() / "cache").string());
    EXPECT_EQ(WriteExportFile("x"), (Home.Path() / "cache" / "mirtovan" / "Untitled.txt").string());
    EXPECT_EQ(PermissionsOf(Home.Path() / "cache" / "mirtovan"), fs::perms::owner_all);
}

TEST_F(ExportFileTest, AFolderThatCannotBeMadeIsAnError) {
    // A regular file named mirtovan stands where the folder must go; the write throws and the file
    // keeps its content.
    Home.Write("mirtovan", "a file where the folder should be");
    EXPECT_THROW(WriteExportFile("export"), std::runtime_error);
    EXPECT_EQ(ReadWholeFile(Home.Path() / "mirtovan"), "a file where the folder should be");
}
