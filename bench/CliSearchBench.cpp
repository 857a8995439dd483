// SPDX-License-Identifier: GPL-3.0-or-later
// mirtovan-cli search as a whole process on the largest demo collection, and search --all on every demo
// collection, reading the libraries on every run, side by side with grep -c -F -i and grep -F -i (which
// prints the lines it finds) on the same records written one a line, and with the program's own start
// (--version) to show what of its time is only starting. The four run in turn in each iteration, so all of
// them see the same machine load.

#include "search/SearchSession.h"

#include "Spread.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

extern char** environ;

using namespace mirtovan;

namespace {

using mirtovan::bench::Report;
using mirtovan::bench::Samples;
using mirtovan::bench::Timed;

const std::string DemoInstall = MIRTOVAN_DEMO_DIR "/install";
const std::string DemoRegistry = MIRTOVAN_DEMO_DIR "/registry";

// The demo collections' store records in files, one a line, for grep: the collection with the most record
// bytes in one file, every collection's in another.
struct DemoRecords {
    CollectionId Collection = NoCollectionId;
    std::size_t Records = 0;
    std::size_t Bytes = 0;
    std::filesystem::path RecordsFile = TemporaryFile("largest");
    std::size_t AllRecords = 0;
    std::filesystem::path AllRecordsFile = TemporaryFile("all");

    DemoRecords() {
        std::ofstream all(AllRecordsFile, std::ios::binary);
        for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id) {
            LoadedModule module(DemoInstall + "/" + std::string(FindCollection(id)->LibraryFile));
            SearchSession session;
            SilentSearchControls controls;
            session.SetSearchSource(DemoInstall + "/", module.Handle(), id);
            session.BuildSearchStore(controls);
            std::string joined;
            for (std::size_t p = 0; p < session.Store().Size(); ++p)
                joined.append(session.Store().Record(p)).push_back('\n');
            all << joined;
            AllRecords += session.Store().Size();
            if (joined.size() <= Bytes)
                continue;
            Collection = id;
            Records = session.Store().Size();
            Bytes = joined.size();
            std::ofstream(RecordsFile, std::ios::binary) << joined;
        }
        if (Collection == NoCollectionId)
            throw std::runtime_error("no demo install: build the demo target");
    }
    ~DemoRecords() {
        std::filesystem::remove(RecordsFile);
        std::filesystem::remove(AllRecordsFile);
    }

    static std::filesystem::path TemporaryFile(const std::string& name) {
        return std::filesystem::temp_directory_path() /
               ("mirtovan-cli-bench-" + name + "-" + std::to_string(::getpid()) + ".txt");
    }

    std::string Label() const {
        return std::string(FindCollection(Collection)->PlainName) + ", " + std::to_string(Records) +
               " records, " + std::to_string(Bytes / 1024) + " KiB";
    }

    static DemoRecords& Instance() {
        static DemoRecords records;
        return records;
    }
};

// Runs the program with the arguments in the C locale, the demo's settings folder recorded, and returns what
// it printed; throws when it does not end with exit code 0.
std::string RunProcess(std::vector<std::string> arguments) {
    int out[2];
    if (::pipe(out) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> environment{"LC_ALL=C", "MIRTOVAN_REGISTRY_DIR=" + DemoRegistry};
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "LC_ALL=", 7) != 0 &&
            std::strncmp(*variable, "MIRTOVAN_REGISTRY_DIR=", 22) != 0)
            environment.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string printed;
    char buffer[65536];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        throw std::runtime_error(arguments[0] + " did not run to success");
    return printed;
}

// The count the program prints last: "Found : N.".
std::size_t FoundCount(const std::string& printed) {
    const std::size_t at = printed.rfind("Found : ");
    return at == std::string::npos ? 0 : std::stoul(printed.substr(at + 8));
}

void CliSearchAgainstGrep(benchmark::State& state, const char* word, bool allCollections) {
    const DemoRecords& records = DemoRecords::Instance();
    const std::string collection(FindCollection(records.Collection)->PlainName);
    const std::vector<std::string> search =
        allCollections ? std::vector<std::string>{MIRTOVAN_CLI_PATH, "search", "--all", word}
                       : std::vector<std::string>{MIRTOVAN_CLI_PATH, "search", collection, word};
    const std::string file = (allCollections ? records.AllRecordsFile : records.RecordsFile).string();
    Samples cli, grep, grepLines, start;
    std::size_t found = 0;
    std::size_t round = 0;
    for (auto _ : state) {
        std::string listed, counted, printed;
        double cliTime = 0;
        mirtovan::bench::RunRotated(
            round++,
            {[&] { cliTime = Timed([&] { listed = RunProcess(search); }); },
             [&] {
                 grep.Add(Timed([&] { counted = RunProcess({"grep", "-c", "-F", "-i", "-e", word, file}); }));
             },
             [&] {
                 grepLines.Add(Timed([&] { printed = RunProcess({"grep", "-F", "-i", "-e", word, file}); }));
             },
             [&] { start.Add(Timed([&] {
                       RunProcess({MIRTOVAN_CLI_PATH, "--version"});
                   })); }});
        cli.Add(cliTime);
        found = FoundCount(listed);
        if (found == 0 || found != std::stoul(counted) ||
            found != static_cast<std::size_t>(std::count(printed.begin(), printed.end(), '\n'))) {
            state.SkipWithError("mirtovan-cli and grep disagree");
            return;
        }
        state.SetIterationTime(cliTime);
    }
    Report(state, "cli_search", cli);
    Report(state, "grep_c", grep);
    Report(state, "grep_lines", grepLines);
    Report(state, "cli_start", start);
    state.counters["cli/grep_c"] = cli.Median() / grep.Median();
    state.counters["cli/grep_lines"] = cli.Median() / grepLines.Median();
    state.counters["found"] = static_cast<double>(found);
    state.SetLabel(allCollections
                       ? "every demo collection, " + std::to_string(records.AllRecords) + " records"
                       : records.Label());
}
BENCHMARK_CAPTURE(CliSearchAgainstGrep, common_word, "people", false)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CliSearchAgainstGrep, rare_word, "question", false)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CliSearchAgainstGrep, all_collections_common_word, "people", true)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CliSearchAgainstGrep, all_collections_rare_word, "question", true)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
