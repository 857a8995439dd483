// SPDX-License-Identifier: GPL-3.0-or-later
// A process that adds bookmarks in a loop, killed with SIGKILL at random moments, many times: after each
// kill the settings file reads back whole and holds every bookmark the process reported as saved (and at
// most the one it was saving when it was killed). A killed save may leave its temporary file; the next save
// removes it.

#include "data/CollectionCatalogue.h"
#include "data/ProductInfo.h"
#include "platform/registry/RegistryHive.h"
#include "reading/Bookmarks.h"
#include "support/LeftoverFiles.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace mirtovan;
using mirtovan::testing::LeftoverFiles;
using mirtovan::testing::ScopedEnvironmentVariable;
using mirtovan::testing::TemporaryDirectory;

namespace {

struct Writer {
    pid_t Child = -1;
    int Output = -1; // the read end of the child's standard output
};

Writer StartWriter(int firstKey) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const std::string first = std::to_string(firstKey);
    const char* argv[] = {BOOKMARK_WRITER, first.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    Writer writer;
    const int failed = posix_spawn(&writer.Child, BOOKMARK_WRITER, &actions, nullptr,
                                   const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (failed) {
        ::close(pipeEnds[0]);
        return {};
    }
    writer.Output = pipeEnds[0];
    return writer;
}

// Everything the writer said, once it has ended.
std::string ReadAll(int descriptor) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(descriptor, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(descriptor);
    return text;
}

LineList StoredBookmarks(const std::string& registry) {
    const RegistryHive hive(TRootKey::HKeyLocalMachine, registry);
    const std::string key =
        std::string(ProductKey) + std::string(FindCollection(Extras)->BookmarkSubKey) + "\\";
    std::vector<std::string> values;
    for (int slot = 1; slot <= MaximumBookmarks; ++slot)
        values.push_back(hive.ReadValue(key, BookmarkValueName(slot)));
    return BookmarksFromValues(values);
}

} // namespace

TEST(BookmarkKill, EveryReportedBookmarkSurvivesAKillAndTheFileStaysWhole) {
    TemporaryDirectory folder;
    const std::string registry = folder.Path().string();
    const ScopedEnvironmentVariable registryDir("MIRTOVAN_REGISTRY_DIR", registry);
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> delayUs(0, 40000);

    LineList expected; // what the writers have reported as stored
    int kills = 0;
    int leftovers = 0; // rounds that ended with a temporary file beside the hive
    for (int round = 0; round < 300; ++round) {
        const Writer writer = StartWriter(round * 1000);
        ASSERT_GT(writer.Child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(writer.Child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer.Child, &status, 0), writer.Child);
        kills += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? 1 : 0;

        std::istringstream said(ReadAll(writer.Output));
        for (std::string line; std::getline(said, line);) {
            if (line == "cleared")
                expected.clear();
            else if (line.starts_with("saved "))
                expected.push_back(line.substr(6));
        }
        LineList stored;
        try {
            stored = StoredBookmarks(registry);
        } catch (const std::exception& error) {
            FAIL() << "round " << round << ": " << error.what();
        }
        // The writer may have been killed after storing and before saying so: one bookmark more, or a
        // clear of a full list.
        const bool inFlightAdd = stored.size() == expected.size() + 1 &&
                                 std::equal(expected.begin(), expected.end(), stored.begin());
        const bool inFlightClear = stored.empty() && expected.size() == MaximumBookmarks;
        ASSERT_TRUE(stored == expected || inFlightAdd || inFlightClear)
            << "round " << round << ": " << stored.size() << " stored, " << expected.size() << " reported";
        expected = stored;
        const auto temporaryFiles = LeftoverFiles(registry);
        ASSERT_LE(temporaryFiles.size(), 1u)
            << "round " << round << ": " << temporaryFiles.front() << " and " << temporaryFiles.back()
            << " left: a save did not remove the one before it";
        leftovers += static_cast<int>(temporaryFiles.size());
    }
    EXPECT_GE(kills, 290);
    RegistryHive(TRootKey::HKeyLocalMachine, registry).WriteValue(ProductKey, "Saved", "1");
    EXPECT_EQ(LeftoverFiles(registry), std::vector<std::string>()) << "a whole save leaves nothing behind";
    std::cout << "bookmark writer killed " << kills << " times; every reported bookmark was kept; "
              << leftovers << " kills left a temporary file, each removed by the next save\n";
}
