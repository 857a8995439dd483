// Composing book pages as one display builds them: the largest book of the demo install, and a synthetic book
// of about 500 records of several KB each, five times larger than any sample book.

#include "data/CollectionCatalogue.h"
#include "platform/MemoryTuning.h"
#include "platform/ResourceDllWriter.h"
#include "reading/BookPage.h"
#include "reading/PageComposer.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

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
    OpenDatabase() {
        Path = std::filesystem::temp_directory_path() /
               ("mirtovan-bench-" + std::to_string(::getpid()) + ".dll");
        const std::string bytes = BuildResourceDll({{"sb2", RT_HTML, LargeBook()}});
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
    LineList indexLines;
    std::size_t pageBytes = 0;
    for (auto _ : state) {
        const std::string text =
            LinesText(BuildBookPage(database.Module, ShahiBukhari, ApplicationPath, "2", marker, indexLines));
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
    LineList indexLines;
    std::size_t pageBytes = 0;
    for (auto _ : state) {
        const std::string text = LinesText(
            BuildBookPage(book.Module, book.Collection, ApplicationPath, book.Number, marker, indexLines));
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
