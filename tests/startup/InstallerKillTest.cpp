// SPDX-License-Identifier: GPL-3.0-or-later
// The real mirtovan-install, killed with SIGKILL at random moments while it records one of two install
// folders in turn: every hive it leaves behind parses and holds the old pair of values or the new one, never
// a new Path with an old ResourceID. A killed save may leave its temporary file; the next save removes it.

#include "data/ProductInfo.h"
#include "platform/registry/RegistryHive.h"
#include "platform/registry/Scrambler.h"
#include "support/LeftoverFiles.h"
#include "support/TemporaryDirectory.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace mirtovan;
using mirtovan::testing::LeftoverFiles;
using mirtovan::testing::TemporaryDirectory;

namespace {

using Pair = std::pair<std::string, std::string>; // Path, ResourceID unscrambled

// Starts the installer with its standard output and error sent to /dev/null, so hundreds of runs
// stay quiet; returns -1 if the spawn itself fails, which ASSERT_GT in the loop catches.
pid_t StartInstaller(const std::string& registry, const std::string& install) {
    const char* argv[] = {INSTALLER_PATH, "--registry-dir", registry.c_str(), install.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int failed =
        posix_spawn(&child, INSTALLER_PATH, &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : child;
}

// Reads the hive as it now is on disk: Path as stored and ResourceID unscrambled with
// ScramblerSeed; a hive that does not parse throws RegistryError, caught in the loop.
Pair Recorded(const std::string& registry) {
    const RegistryHive hive(TRootKey::HKeyLocalMachine, registry);
    return {hive.ReadValue(ProductKey, "Path"),
            Unscramble(hive.ReadValue(ProductKey, "ResourceID"), ScramblerSeed)};
}

} // namespace

TEST(InstallerKill, EveryHiveLeftIsTheOldOrTheNewNeverMixed) {
    TemporaryDirectory folder;
    const std::string registry = (folder.Path() / "registry").string();
    std::filesystem::create_directories(folder.Path() / "a");
    std::filesystem::create_directories(folder.Path() / "b");
    folder.Write("a/QorvRes32.dll", "the resource library of install a");
    folder.Write("b/QorvRes32.dll", "the resource library of install b, another checksum");
    const std::string folders[2] = {(folder.Path() / "a").string(), (folder.Path() / "b").string()};

    // Whole runs give the two pairs, and the time a run takes.
    Pair pairs[2];
    // Two complete runs, folder a then folder b, give each folder's pair and time a run, which
    // sets the range of kill delays.
    auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 2; ++i) {
        int status = 0;
        ASSERT_EQ(::waitpid(StartInstaller(registry, folders[i]), &status, 0) > 0 && WIFEXITED(status) &&
                      WEXITSTATUS(status) == 0,
                  true);
        pairs[i] = Recorded(registry);
    }
    const auto runTime = (std::chrono::steady_clock::now() - started) / 2;
    // The pairs must differ in both values, or a hive with one new and one old value could not be
    // told from a whole one.
    ASSERT_NE(pairs[0].first, pairs[1].first);
    ASSERT_NE(pairs[0].second, pairs[1].second);

    std::mt19937 random(20240613);
    // Delays run from 0 to 1.5 times an average run, so kills land before writing starts, during
    // the save, or after the child has already exited.
    std::uniform_int_distribution<long> delay(
        0, std::chrono::duration_cast<std::chrono::microseconds>(runTime).count() * 3 / 2);
    // Index of the folder whose pair the hive holds now; the last whole run recorded folder b.
    int current = 1;
    int kills = 0;
    int keptOld = 0;
    int tookNew = 0;
    int leftovers = 0; // rounds that ended with a temporary file beside the hive
    // Stops after 300 kills that hit a running child, or after 3000 rounds if too many children
    // finish before the signal arrives.
    for (int round = 0; kills < 300 && round < 3000; ++round) {
        const int next = 1 - current;
        const pid_t child = StartInstaller(registry, folders[next]);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that exited before SIGKILL arrived still takes part in the round but is not
        // counted as a kill.
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        kills += killed ? 1 : 0;

        Pair left;
        try {
            left = Recorded(registry);
        } catch (const RegistryError& error) {
            FAIL() << "round " << round << ": " << error.what();
        }
        // A hive with the new pair moves current on; anything else must be exactly the old pair.
        if (left == pairs[next]) {
            current = next;
            tookNew += killed ? 1 : 0;
        } else {
            ASSERT_EQ(left, pairs[current])
                << "round " << round << ": a hive that is neither the old nor the new";
            keptOld += killed ? 1 : 0;
        }
        const auto temporaryFiles = LeftoverFiles(registry);
        // The failure message is built only when the assertion fails, that is when at least two
        // names are present, so front and back are valid there.
        ASSERT_LE(temporaryFiles.size(), 1u)
            << "round " << round << ": " << temporaryFiles.front() << " and " << temporaryFiles.back()
            << " left: a save did not remove the one before it";
        leftovers += static_cast<int>(temporaryFiles.size());
    }
    EXPECT_GE(kills, 300);
    int status = 0;
    // A final uninterrupted save must clear any temporary file a kill left behind.
    ASSERT_TRUE(::waitpid(StartInstaller(registry, folders[current]), &status, 0) > 0 && WIFEXITED(status) &&
                WEXITSTATUS(status) == 0);
    EXPECT_EQ(LeftoverFiles(registry), std::vector<std::string>()) << "a whole save leaves nothing behind";
    std::cout << "installer killed " << kills << " times: " << keptOld << " hives kept the old pair, "
              << tookNew << " took the new one, none mixed; " << leftovers
              << " kills left a temporary file, each removed by the next save\n";
}
