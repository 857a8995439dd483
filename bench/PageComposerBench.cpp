// SPDX-License-Identifier: GPL-3.0-or-later
// Composing book pages as one display builds them: the largest book of the demo install, a synthetic book of
// about 500 records of several KB each, five times larger than any sample book, and an Abu Dawud book of
// 100,000 records against a named index of 20,000 lines, beside a floor that only concatenates the same
// bytes.

#include "data/CollectionCatalogue.h"
#include "data/PageLoader.h"
#include "platform/MemoryTuning.h"
#include "platform/ResourceDllWriter.h"
#include "reading/BookPage.h"
#include "reading/PageComposer.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace mirtovan;

namespace {

constexpr int RecordCount = 500;
const std::string ApplicationPath = "/opt/mirtovan/";

std::string LargeBook() {
    const std::string sentence =
        "The Messenger said that <b>prayer</b> at night is a light, and charity a proof. ";
    std::string page;
    for (int hadith = 1; hadith <= RecordCount; ++hadith) {
        page += "1|002|" + std::to_string(hadith) + "|Narrator " + std::to_string(hadith % 37) + "|<p>";
        const int sentences = 25 + (hadith * 7919) % 75; // about 2 to 8 KB
        for (int i = 0; i < sentences; ++i)
            page += sentence;
        page += "</p>\r\n";
    }
    return page;
}

// The book in a real plug-in database file, opened as the reader opens it.
class OpenDatabase {
public:
    explicit OpenDatabase(const std::vector<ResourceEntry>& resources = {{"sb2", RT_HTML, LargeBook()}}) {
        static int opened = 0;
        Path = std::filesystem::temp_directory_path() /
               ("mirtovan-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++opened) + ".dll");
        const std::string bytes = BuildResourceDll(resources);
        std::ofstream(Path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        Module = LoadResourceModule(Path.string());
    }
    ~OpenDatabase() {
        FreeResourceModule(Module);
        std::filesystem::remove(Path);
    }
    ModuleHandle Module = 0;

private:
    std::filesystem::path Path;
};

void ComposeLargestBook(benchmark::State& state, const char* marker) {
    OpenDatabase database;
    IndexPage indexLines;
    std::size_t pageBytes = 0;
    for (auto _ : state) {
        const std::string text =
            BuildBookPage(database.Module, ShahiBukhari, ApplicationPath, "2", marker, indexLines);
        pageBytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["page_bytes"] = static_cast<double>(pageBytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pageBytes));
}
BENCHMARK_CAPTURE(ComposeLargestBook, no_marker, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComposeLargestBook, marker, "PRAYER")->Unit(benchmark::kMillisecond);

// The book with the largest page among the seven sample databases.
struct DemoBook {
    ModuleHandle Module = 0;
    CollectionId Collection = NoCollectionId;
    std::string Number;
    std::size_t Bytes = 0;
};

DemoBook LargestDemoBook(std::vector<ModuleHandle>& opened) {
    DemoBook largest;
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id) {
        const CollectionInfo& info = *FindCollection(id);
        const ModuleHandle module =
            LoadResourceModule(std::string(MIRTOVAN_DEMO_DIR "/install/") + std::string(info.LibraryFile));
        if (module == 0)
            continue;
        opened.push_back(module);
        for (int book = 1; book <= info.BookCount; ++book) {
            const auto bytes =
                FindResourceBytes(module, RT_HTML, std::string(info.ResourcePrefix) + std::to_string(book));
            if (bytes && bytes->size() > largest.Bytes)
                largest = {module, id, std::to_string(book), bytes->size()};
        }
    }
    return largest;
}

void ComposeLargestDemoBook(benchmark::State& state, const char* marker) {
    std::vector<ModuleHandle> opened;
    const DemoBook book = LargestDemoBook(opened);
    if (book.Module == 0) {
        state.SkipWithError("the demo install has not been built");
        return;
    }
    IndexPage indexLines;
    std::size_t pageBytes = 0;
    for (auto _ : state) {
        const std::string text =
            BuildBookPage(book.Module, book.Collection, ApplicationPath, book.Number, marker, indexLines);
        pageBytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetLabel(std::string(FindCollection(book.Collection)->PlainName) + " book " + book.Number);
    state.counters["page_bytes"] = static_cast<double>(pageBytes);
    for (ModuleHandle module : opened)
        FreeResourceModule(module);
}
BENCHMARK_CAPTURE(ComposeLargestDemoBook, no_marker, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComposeLargestDemoBook, marker, "PRAYER")->Unit(benchmark::kMillisecond);

constexpr int DawudRecords = 100000;
constexpr int DawudIndexLines = 20000;

// Chapter names as records hold them: a number and a letter, in either case.
std::string DawudChapterName(int chapter, bool upper) {
    return std::to_string(chapter / 2 + 1) + (chapter % 2 == 0 ? (upper ? "A" : "a") : (upper ? "B" : "b"));
}

// An index of "name=title" lines, and a book whose records name chapters all over it (every tenth one a name
// the index lacks); the records' names in the other letter case half of the time.
std::vector<ResourceEntry> DawudDatabase() {
    std::string index;
    for (int chapter = 0; chapter < DawudIndexLines; ++chapter)
        index += DawudChapterName(chapter, false) + "=Chapter on the matter numbered " +
                 std::to_string(chapter) + "\r\n";
    std::string book;
    for (int hadith = 1; hadith <= DawudRecords; ++hadith) {
        const int chapter = (hadith * 7919) % (DawudIndexLines + DawudIndexLines / 10);
        book += "001|" + DawudChapterName(chapter, hadith % 2 == 0) + "|" + std::to_string(hadith) +
                "|Narrator " + std::to_string(hadith % 37) +
                "|The Messenger said that prayer is a light.\r\n";
    }
    return {{"index", RT_HTML, index},
            {std::string(FindCollection(AbuDawud)->ResourcePrefix) + "1", RT_HTML, book}};
}

// The largest Abu Dawud book against the longest named index: the index page is loaded once, as opening the
// collection does, and each iteration composes the whole page. Its floor appends the very lines of that page
// to one text, the least any composition of it costs; the two run interleaved (run with
// --benchmark_repetitions and --benchmark_enable_random_interleaving).
class DawudBook {
public:
    static DawudBook& Instance() {
        static DawudBook book;
        return book;
    }
    OpenDatabase Database{DawudDatabase()};
    IndexPage Index;
    LineList Page; // the composed page's lines, for the floor

private:
    DawudBook() {
        LoadIndexPage(Database.Module, AbuDawud, -1, Index);
        Page = SplitLines(BuildBookPage(Database.Module, AbuDawud, ApplicationPath, "1", "", Index));
    }
};

void ComposeDawudBookAgainstNamedIndex(benchmark::State& state) {
    DawudBook& book = DawudBook::Instance();
    if (book.Page.size() < DawudRecords + 3) {
        state.SkipWithError("the book or its index did not load");
        return;
    }
    std::size_t pageBytes = 0;
    for (auto _ : state) {
        const std::string text =
            BuildBookPage(book.Database.Module, AbuDawud, ApplicationPath, "1", "", book.Index);
        pageBytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["records"] = DawudRecords;
    state.counters["index_lines"] = static_cast<double>(book.Index.Lines().size());
    state.counters["page_bytes"] = static_cast<double>(pageBytes);
}

void ConcatenateDawudPageFloor(benchmark::State& state) {
    const LineList& lines = DawudBook::Instance().Page;
    std::size_t pageBytes = 0;
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    for (auto _ : state) {
        std::string text;
        text.reserve(size);
        for (const std::string& line : lines) {
            text.append(line);
            text.append("\r\n", 2);
        }
        pageBytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["page_bytes"] = static_cast<double>(pageBytes);
}

double Minimum(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}
double Maximum(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

BENCHMARK(ComposeDawudBookAgainstNamedIndex)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Minimum)
    ->ComputeStatistics("max", Maximum);
BENCHMARK(ConcatenateDawudPageFloor)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Minimum)
    ->ComputeStatistics("max", Maximum);

} // namespace

int main(int argc, char** argv) {
    // Measured with the allocator set up as the reader sets it up.
    KeepFreedMemoryForReuse();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
