// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a generated dataset collection of 7,500 hadiths (Arabic with its marks included) into a
// plug-in database file, beside the floor of reading and parsing the same file alone with the JSON library.
// The two run interleaved, each round in rotated order; both are reported as min / median / max.

#include "Dataset.h"
#include "GeneratedDataset.h"
#include "ImportedDatabase.h"
#include "Spread.h"
#include "platform/AtomicFile.h"
#include "platform/ResourceDllWriter.h"

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace mirtovan;
using namespace mirtovan::bench;
namespace fs = std::filesystem;

namespace {

constexpr int HadithCount = 7500;
constexpr int BookCount = 96;

std::string ReadWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The dataset JSON is generated and written once, outside the timed rounds, so only reading and
// importing it is measured; the folder is keyed by the process id and removed at the end.
void ImportAgainstParseFloor(benchmark::State& state) {
    const fs::path folder =
        fs::temp_directory_path() / ("mirtovan-import-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path json = folder / "bukhari.json";
    const std::string generated = GenerateDatasetJson({HadithCount, BookCount, "Sahih al-Bukhari"});
    std::ofstream(json, std::ios::binary)
        .write(generated.data(), static_cast<std::streamsize>(generated.size()));
    const std::string database = (folder / "Bukhari32.dll").string();

    Samples import;
    Samples floor;
    std::size_t round = 0;
    std::size_t databaseBytes = 0;
    // RunRotated is given the round number, so the import and the parse floor take turns going
    // first. Only the import's seconds become the iteration time; the floor is kept in its own
    // Samples.
    for (auto _ : state) {
        double importTime = 0;
        RunRotated(round++, {[&] {
                                 importTime = Timed([&] {
                                     // The timed import covers the whole path: reading and parsing
                                     // the file into a Dataset, building the database bytes and
                                     // writing them over the previous round's file.
                                     const Dataset dataset = ReadDataset(json.string());
                                     const std::string bytes = BuildResourceDll(ImportedResources(
                                         ShahiBukhari, dataset, {"bukhari.json", "2026-12-14"}));
                                     WriteFileAtomically(database, bytes);
                                     databaseBytes = bytes.size();
                                 });
                             },
                             [&] {
                                 floor.Add(Timed([&] {
                                     // The floor reads the file inside its timer too, so both
                                     // sides pay for the same disk read.
                                     const nlohmann::json parsed = nlohmann::json::parse(ReadWhole(json));
                                     // Using the parsed size keeps the parse from being optimised
                                     // away.
                                     benchmark::DoNotOptimize(parsed.size());
                                 }));
                             }});
        import.Add(importTime);
        state.SetIterationTime(importTime);
    }
    Report(state, "import", import);
    Report(state, "floor_parse", floor);
    // A ratio of medians, e.g. a 300 ms import against a 100 ms parse reports 3.
    state.counters["import/floor"] = import.Median() / floor.Median();
    state.counters["json_MB"] = static_cast<double>(generated.size()) / 1e6;
    // databaseBytes holds the size from the last import round.
    state.counters["database_MB"] = static_cast<double>(databaseBytes) / 1e6;
    fs::remove_all(folder);
}
BENCHMARK(ImportAgainstParseFloor)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
