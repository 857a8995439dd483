// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a 10 MB plug-in database and loading its book pages, as the reader does for every display.

#include "data/PageLoader.h"
#include "platform/AtomicFile.h"
#include "platform/ResourceDllWriter.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

using namespace mirtovan;

namespace {

constexpr std::size_t DatabaseSize = 10 * 1024 * 1024;
constexpr CollectionId Collection = ShahiBukhari;

int BookCount() {
    return FindCollection(Collection)->BookCount;
}

std::string BookName(int book) {
    return std::string(FindCollection(Collection)->ResourcePrefix) + std::to_string(book);
}

// One book page of Shahi Bukhari's record layout, of about the given size, its texts of varied length.
std::string BookPage(int book, std::size_t size) {
    static const char* const words[] = {"the",     "Messenger", "said",    "<b>prayer</b>",  "and",
                                        "people",  "of",        "charity", "<i>fasting</i>", "night",
                                        "journey", "house",     "water"};
    std::string page;
    for (int hadith = 1; page.size() < size; ++hadith) {
        page += "01|" + std::to_string(book) + "|" + std::to_string(hadith) + "|Narrator " +
                std::to_string(hadith % 37) + "|<p>";
        const int length = 20 + (hadith * 7919) % 400;
        for (int w = 0; w < length; ++w) {
            page += words[(hadith + w * 3) % std::size(words)];
            page += ' ';
        }
        page += "</p>\r\n";
    }
    return page;
}

// The database file, written once for the whole run and removed at its end.
class Database {
public:
    Database()
        : path_((std::filesystem::temp_directory_path() /
                 ("mirtovan-bench-" + std::to_string(::getpid()) + ".dll"))
                    .string()) {
        std::vector<ResourceEntry> entries{{BookName(0), RT_HTML, "<p>Information</p>"}};
        for (int book = 1; book <= BookCount(); ++book)
            entries.push_back({BookName(book), RT_HTML, BookPage(book, DatabaseSize / BookCount())});
        WriteFileAtomically(path_, BuildResourceDll(entries));
    }
    ~Database() { std::filesystem::remove(path_); }
    const std::string& Path() const { return path_; }
    static const Database& Instance() {
        static const Database database;
        return database;
    }

private:
    std::string path_;
};

void BM_OpenDatabase(benchmark::State& state) {
    const std::string& path = Database::Instance().Path();
    for (auto _ : state) {
        const ModuleHandle module = LoadResourceModule(path);
        benchmark::DoNotOptimize(module);
        FreeResourceModule(module);
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1024 * 1024);
}
BENCHMARK(BM_OpenDatabase);

// Finding and reading every page, without splitting it into lines: the lookups and the positioned reads.
void BM_FindEveryBookPage(benchmark::State& state) {
    const ModuleHandle module = LoadResourceModule(Database::Instance().Path());
    for (auto _ : state)
        for (int book = 1; book <= BookCount(); ++book)
            benchmark::DoNotOptimize(FindResourceBytes(module, RT_HTML, BookName(book)));
    FreeResourceModule(module);
    state.counters["pages"] = BookCount();
}
BENCHMARK(BM_FindEveryBookPage);

// Loading every book page into a line list, as each display does.
void BM_LoadEveryBookPage(benchmark::State& state) {
    const ModuleHandle module = LoadResourceModule(Database::Instance().Path());
    std::size_t bytes = 0;
    LineList lines;
    for (auto _ : state) {
        for (int book = 1; book <= BookCount(); ++book) {
            LoadBookPage(module, Collection, std::to_string(book), lines);
            for (const auto& line : lines)
                bytes += line.size() + 2;
        }
    }
    FreeResourceModule(module);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["pages"] = BookCount();
}
BENCHMARK(BM_LoadEveryBookPage)->Unit(benchmark::kMillisecond);

// Opening the database and loading one page, the cost of showing a book straight after start.
void BM_OpenAndLoadOneBookPage(benchmark::State& state) {
    const std::string& path = Database::Instance().Path();
    LineList lines;
    for (auto _ : state) {
        const ModuleHandle module = LoadResourceModule(path);
        LoadBookPage(module, Collection, "1", lines);
        FreeResourceModule(module);
    }
}
BENCHMARK(BM_OpenAndLoadOneBookPage);

} // namespace
