// SPDX-License-Identifier: GPL-3.0-or-later
// The search on the largest demo collection: building its store with the caption updates, whole-collection
// searches side by side with the per-comparison upper-casing the search stands for, grep as a whole process
// and a plain memchr pass over the same bytes (the memory floor), listing every result line, and composing a
// report page of 1000 results.

#include "Spread.h"
#include "platform/MemoryTuning.h"
#include "search/ResultPages.h"
#include "search/SearchSession.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

extern char** environ;

using namespace mirtovan;
using namespace mirtovan::bench;

namespace {

const std::string ApplicationPath = "/opt/mirtovan/";

// Controls as cheap as controls can be: the caption is kept, events are counted.
class BenchControls : public SilentSearchControls {
public:
    void SetCaption(const std::string& caption) override { Caption = caption; }
    void ProcessPendingEvents() override { ++EventRuns; }
    void ClearResultList() override { Lines.clear(); }
    void AppendResultLine(const std::string& line, StoredTextForm) override { Lines.push_back(line); }
    void SetResultsLabel(const std::string& text, bool) override { Label = text; }

    std::string Caption;
    std::string Label;
    std::size_t EventRuns = 0;
    std::vector<std::string> Lines;
};

// The demo collection with the most record bytes, opened once, its store built and its records also kept as
// one text (records ended by line feeds) in memory and in a file for grep.
struct LargestCollection {
    LoadedModule Module;
    CollectionId Collection = NoCollectionId;
    SearchSession Session;
    std::string Joined;
    std::filesystem::path RecordsFile;

    LargestCollection() {
        std::size_t largest = 0;
        for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id) {
            const CollectionInfo& info = *FindCollection(id);
            LoadedModule module(std::string(MIRTOVAN_DEMO_DIR "/install/") + std::string(info.LibraryFile));
            std::size_t bytes = 0;
            for (int page = 1; page <= info.BookCount; ++page)
                if (auto text = FindResourceBytes(module.Handle(), RT_HTML,
                                                  std::string(info.ResourcePrefix) + std::to_string(page)))
                    bytes += text->size();
            if (bytes > largest) {
                largest = bytes;
                Module = std::move(module);
                Collection = id;
            }
        }
        if (Module.Handle() == 0)
            throw std::runtime_error("no demo install: build the demo target");
        Session.SetSearchSource(ApplicationPath, Module.Handle(), Collection);
        BenchControls controls;
        Session.BuildSearchStore(controls);
        for (std::size_t p = 0; p < Session.Store().Size(); ++p)
            Joined.append(Session.Store().Record(p)).push_back('\n');
        RecordsFile = std::filesystem::temp_directory_path() /
                      ("mirtovan-search-bench-" + std::to_string(::getpid()) + ".txt");
        std::ofstream(RecordsFile, std::ios::binary) << Joined;
    }
    ~LargestCollection() { std::filesystem::remove(RecordsFile); }

    std::string Label() const {
        return std::string(FindCollection(Collection)->PlainName) + ", " +
               std::to_string(Session.Store().Size()) + " records, " + std::to_string(Joined.size() / 1024) +
               " KiB";
    }

    static LargestCollection& Instance() {
        static LargestCollection collection;
        return collection;
    }
};

// (a) The search as described: every record upper-cased afresh (a..z only) for its comparison.
std::size_t CountUpperCasingEachRecord(const SearchStore& store, const std::string& upperText) {
    std::size_t count = 0;
    for (std::size_t p = 0; p < store.Size(); ++p) {
        std::string upper(store.Record(p));
        // Written as a select, not a branch per byte, so that the compiler turns the loop into vector steps.
        for (char& c : upper) {
            const auto u = static_cast<unsigned char>(c);
            c = static_cast<char>(u - (static_cast<unsigned char>(u - 'a') < 26 ? 'a' - 'A' : 0));
        }
        if (upper.find(upperText) != std::string::npos)
            ++count;
    }
    return count;
}

// (b) grep -c -F -i on the records file as a whole process, in the C locale (a..z fold, as the search does).
std::size_t CountWithGrep(const std::string& text, const std::filesystem::path& file) {
    int out[2];
    if (::pipe(out) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> environment{"LC_ALL=C"};
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "LC_ALL=", 7) != 0)
            environment.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string program = "grep", count = "-c", fixed = "-F", ignoreCase = "-i", pattern = "-e",
                fileName = file.string(), needle = text;
    char* argv[] = {program.data(), count.data(),  fixed.data(),    ignoreCase.data(),
                    pattern.data(), needle.data(), fileName.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "grep", &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string printed;
    char buffer[64];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(child, &status, 0) != child)
        throw std::runtime_error("grep did not run");
    return std::stoul(printed);
}

// (c) The memory floor: one memchr pass over the same bytes, for a byte that is not there.
std::size_t MemchrPass(const std::string& bytes) {
    return std::memchr(bytes.data(), '\x01', bytes.size()) ? 1 : 0;
}

// Every iteration runs the four in turn on the same records, so all of them see the same machine load, each
// iteration starting one further along the four so that none always runs first; the iteration time is the
// store's search.
void SearchSideBySide(benchmark::State& state, const char* text) {
    LargestCollection& largest = LargestCollection::Instance();
    const SearchStore& store = largest.Session.Store();
    const std::string upperText = SearchUpperCase(text);
    Samples store_, eachRecord, grep, memchrFloor;
    std::size_t found = 0;
    std::size_t round = 0;
    for (auto _ : state) {
        SearchResults results;
        double storeTime = 0;
        std::size_t counted = 0;
        std::size_t grepCount = 0;
        std::size_t floorResult = 0;
        RunRotated(
            round++,
            {[&] { storeTime = Timed([&] { store.MatchRecords(upperText, 0, results); }); },
             [&] { eachRecord.Add(Timed([&] { counted = CountUpperCasingEachRecord(store, upperText); })); },
             [&] { grep.Add(Timed([&] { grepCount = CountWithGrep(upperText, largest.RecordsFile); })); },
             [&] { memchrFloor.Add(Timed([&] { floorResult = MemchrPass(largest.Joined); })); }});
        store_.Add(storeTime);
        benchmark::DoNotOptimize(floorResult);
        if (counted != results.size() || grepCount != results.size()) {
            state.SkipWithError("the ways of searching disagree");
            return;
        }
        found = results.size();
        state.SetIterationTime(storeTime);
    }
    Report(state, "store", store_);
    Report(state, "a_each_record", eachRecord);
    Report(state, "b_grep", grep);
    Report(state, "c_memchr", memchrFloor);
    state.counters["store/memchr"] = store_.Median() / memchrFloor.Median();
    state.counters["each_record/store"] = eachRecord.Median() / store_.Median();
    state.counters["found"] = static_cast<double>(found);
    state.SetLabel(largest.Label());
}
BENCHMARK_CAPTURE(SearchSideBySide, rare_word, "question")
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SearchSideBySide, common_word, "people")
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SearchSideBySide, every_record, "|")
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMicrosecond);

// Repetitions give min, median and max of the rest.
template <typename B> B* WithSpread(B* benchmark) {
    return benchmark->Repetitions(15)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics(
            "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics(
            "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->Unit(benchmark::kMillisecond);
}

void BuildStore(benchmark::State& state) {
    LargestCollection& largest = LargestCollection::Instance();
    for (auto _ : state) {
        SearchSession session;
        BenchControls controls;
        session.SetSearchSource(ApplicationPath, largest.Module.Handle(), largest.Collection);
        session.BuildSearchStore(controls);
        if (controls.Caption != SearchCaption || session.Store().Size() != largest.Session.Store().Size())
            state.SkipWithError("the build did not finish");
        state.counters["event_runs"] = static_cast<double>(controls.EventRuns);
    }
    state.SetLabel(largest.Label());
}
BENCHMARK(BuildStore)->Apply([](benchmark::internal::Benchmark* b) { WithSpread(b)->Iterations(5); });

// Find Now to the last listed line, for a search that matches every record.
void ListEveryRecord(benchmark::State& state) {
    LargestCollection& largest = LargestCollection::Instance();
    BenchControls controls;
    for (auto _ : state) {
        largest.Session.RunSearch("|", 0, controls);
        if (controls.Lines.size() != largest.Session.Store().Size())
            state.SkipWithError("not every record was listed");
    }
    state.SetLabel(controls.Label + " " + controls.Lines.back());
}
BENCHMARK(ListEveryRecord)->Apply([](benchmark::internal::Benchmark* b) { WithSpread(b)->Iterations(5); });

// The whole report page of the first 1000 results of a common word, marked.
void ReportOf1000(benchmark::State& state) {
    LargestCollection& largest = LargestCollection::Instance();
    SearchResults results;
    largest.Session.Store().MatchRecords("PEOPLE", 0, results);
    results.resize(std::min<std::size_t>(results.size(), 1000));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string page =
            BuildSearchPage(ApplicationPath, BuildReportPage(ApplicationPath, "PEOPLE", largest.Collection,
                                                             largest.Session.Store(), results));
        bytes = page.size();
        benchmark::DoNotOptimize(page.data());
    }
    state.counters["page_kib"] = static_cast<double>(bytes) / 1024;
    state.counters["results"] = static_cast<double>(results.size());
}
BENCHMARK(ReportOf1000)->Apply([](benchmark::internal::Benchmark* b) { WithSpread(b)->Iterations(20); });

} // namespace

int main(int argc, char** argv) {
    KeepFreedMemoryForReuse(); // as the reader does
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
