// SPDX-License-Identifier: GPL-3.0-or-later
// mirtovan-gensamples as a user runs it.

#include "data/CollectionCatalogue.h"
#include "support/RunCommand.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace mirtovan {
namespace {

namespace fs = std::filesystem;

// GENSAMPLES_PATH is single-quoted for the shell, and the caller must quote its own arguments.
// Only the exit code is returned, and the output is dropped.
int RunGenerator(const std::string& arguments) {
    return testing::RunCommand(std::string("'") + GENSAMPLES_PATH + "' " + arguments).ExitCode;
}

// Every file under folder, by its path relative to folder, with its bytes.
std::map<std::string, std::string> FilesUnder(const fs::path& folder) {
    // Keying by relative path makes map equality compare the names and every file's bytes,
    // whatever order the folders are walked in.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Folders and other entries that are not regular files are left out.
        if (!entry.is_regular_file())
            continue;
        files[fs::relative(entry.path(), folder).string()] = testing::ReadWholeFile(entry.path());
    }
    return files;
}

TEST(GenSamplesTool, TwoRunsWriteTheSameBytes) {
    testing::TemporaryDirectory temp;
    ASSERT_EQ(RunGenerator("'" + (temp.Path() / "first").string() + "'"), 0);
    ASSERT_EQ(RunGenerator("'" + (temp.Path() / "second").string() + "'"), 0);
    const auto first = FilesUnder(temp.Path() / "first");
    const auto second = FilesUnder(temp.Path() / "second");
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id) {
        const std::string_view file = FindCollection(id)->LibraryFile;
        // A collection's folder is its library file name up to the first dot, so "Bukhari32.dll"
        // gives "Bukhari32". A name without a dot is kept whole, because substr to npos takes
        // everything.
        const std::string folder(file.substr(0, file.find('.')));
        EXPECT_TRUE(first.contains(folder + "/" + std::string(FindCollection(id)->ResourcePrefix) + "1"))
            << folder;
    }
    // The sizes are compared first, so differing file counts are reported before the whole maps
    // are compared.
    ASSERT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second);
}

TEST(GenSamplesTool, RefusesAMissingOrUnwritableFolder) {
    // Giving no folder is a usage error with exit code 2.
    EXPECT_EQ(RunGenerator(""), 2);
    testing::TemporaryDirectory temp;
    const std::string blocker = temp.Write("file", "not a folder");
    // The folder "out" cannot be created under a regular file, and that failure gives exit code 1.
    EXPECT_EQ(RunGenerator("'" + blocker + "/out'"), 1);
}

} // namespace
} // namespace mirtovan
