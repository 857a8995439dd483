// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a generated dataset collection of 7,500 hadiths (about 30 MB of JSON, Arabic included) into a
// plug-in database file, beside the floor of reading and parsing the same file alone with the JSON library.
// The two run interleaved, each round in rotated order; both are reported as min / median / max.

#include "Dataset.h"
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
constexpr int ChapterCount = 97;

// Deterministic English and Arabic prose of the given number of sentences.
std::string English(int seed, int sentences) {
    static const char* const Sentences[] = {
        "Narrated by the Companion: the Prophet (\xEF\xB7\xBA) said, \"Actions are by intentions.\" ",
        "He prayed two rak\xCA\xBF"
        "ahs & then sat | facing the people, and said: ",
        "The best of you are those who learn the Qur'an and teach it to others. ",
        "Whoever believes in Allah and the Last Day should speak good or keep silent.\n",
    };
    std::string text;
    for (int i = 0; i < sentences; ++i)
        text += Sentences[(seed + i) % 4];
    return text;
}

std::string Arabic(int sentences) {
    std::string text;
    for (int i = 0; i < sentences; ++i)
        text += "\xD8\xAD\xD8\xAF\xD8\xAB\xD9\x86\xD8\xA7 \xD8\xB9\xD8\xA8\xD8\xAF "
                "\xD8\xA7\xD9\x84\xD9\x84\xD9\x87 "
                "\xD8\xA8\xD9\x86 \xD9\x8A\xD9\x88\xD8\xB3\xD9\x81 \xD9\x82\xD8\xA7\xD9\x84 ";
    return text;
}

// The collection as the dataset writes one: pretty-printed, about 4 KB per hadith.
std::string GeneratedCollection() {
    nlohmann::json chapters = nlohmann::json::array();
    for (int c = 1; c <= ChapterCount; ++c)
        chapters.push_back({{"id", c},
                            {"bookId", 1},
                            {"english", "Chapter of things " + std::to_string(c)},
                            {"arabic", Arabic(1)}});
    nlohmann::json hadiths = nlohmann::json::array();
    for (int h = 1; h <= HadithCount; ++h)
        hadiths.push_back(
            {{"id", h},
             {"idInBook", h},
             {"chapterId", 1 + (h - 1) * ChapterCount / HadithCount},
             {"bookId", 1},
             {"arabic", Arabic(24 + h % 30)},
             {"english", {{"narrator", "Narrated Abu Hurayra:"}, {"text", English(h, 13 + (h * 7) % 24)}}}});
    const nlohmann::json collection = {
        {"id", 1},
        {"metadata",
         {{"id", 1},
          {"length", HadithCount},
          {"arabic", {{"title", Arabic(1)}, {"author", Arabic(1)}, {"introduction", ""}}},
          {"english",
           {{"title", "Sahih al-Bukhari"}, {"author", "Generated"}, {"introduction", English(0, 4)}}}}},
        {"chapters", chapters},
        {"hadiths", hadiths}};
    return collection.dump(2);
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void ImportAgainstParseFloor(benchmark::State& state) {
    const fs::path folder =
        fs::temp_directory_path() / ("mirtovan-import-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path json = folder / "bukhari.json";
    const std::string generated = GeneratedCollection();
    std::ofstream(json, std::ios::binary)
        .write(generated.data(), static_cast<std::streamsize>(generated.size()));
    const std::string database = (folder / "Bukhari32.dll").string();

    Samples import;
    Samples floor;
    std::size_t round = 0;
    std::size_t databaseBytes = 0;
    for (auto _ : state) {
        double importTime = 0;
        RunRotated(round++, {[&] {
                                 importTime = Timed([&] {
                                     const Dataset dataset = ReadDataset(json.string());
                                     const std::string bytes = BuildResourceDll(ImportedResources(
                                         ShahiBukhari, dataset, {"bukhari.json", "2026-12-14"}));
                                     WriteFileAtomically(database, bytes);
                                     databaseBytes = bytes.size();
                                 });
                             },
                             [&] {
                                 floor.Add(Timed([&] {
                                     const nlohmann::json parsed = nlohmann::json::parse(ReadWhole(json));
                                     benchmark::DoNotOptimize(parsed.size());
                                 }));
                             }});
        import.Add(importTime);
        state.SetIterationTime(importTime);
    }
    Report(state, "import", import);
    Report(state, "floor_parse", floor);
    state.counters["import/floor"] = import.Median() / floor.Median();
    state.counters["json_MB"] = static_cast<double>(generated.size()) / 1e6;
    state.counters["database_MB"] = static_cast<double>(databaseBytes) / 1e6;
    fs::remove_all(folder);
}
BENCHMARK(ImportAgainstParseFloor)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
