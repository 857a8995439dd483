// SPDX-License-Identifier: GPL-3.0-or-later
// Composing book pages as one display builds them: the largest book of the demo install, a synthetic book of
// about 500 records of several KB each, five times larger than any sample book, with and without a marker,
// and an Abu Dawud book of 100,000 records against a named index of 20,000 lines, each beside a floor that
// only appends the same page's lines, run in turn with it.

#include "data/CollectionCatalogue.h"
#include "data/PageLoader.h"
#include "platform/MemoryTuning.h"
#include "platform/ResourceDllWriter.h"
#include "reading/BookPage.h"
#include "reading/PageComposer.h"

#include "Spread.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

using namespace mirtovan;
using namespace mirtovan::bench;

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

// The lines of a composed page, appended each with its CR LF into memory kept from round to round: the least
// that composing the page costs, sharing none of its code.
class AppendLinesFloor {
public:
    explicit AppendLinesFloor(const std::string& page) : Lines(SplitLines(page)) {
        std::size_t size = 0;
        for (const std::string& line : Lines)
            size += line.size() + 2;
        Text.reserve(size);
    }
    std::size_t Run() {
        Text.clear();
        for (const std::string& line : Lines) {
            Text.append(line);
            Text.append("\r\n", 2);
        }
        benchmark::DoNotOptimize(Text.data());
        return Text.size();
    }
    std::size_t Size() const { return Lines.size(); }

private:
    LineList Lines;
    std::string Text;
};

// Page faults of this process so far: a composition that takes fresh memory faults it in page by page.
long PageFaults() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// The book composed without a marker and with one found 31,000 times, and the floor appending the unmarked
// page's lines, in turn in every round. The marker's cost is judged against the page's own growth: the marked
// page's bytes over the unmarked page's, what the highlight's bytes alone impose.
void ComposeLargestBookAgainstItsFloor(benchmark::State& state) {
    OpenDatabase database;
    IndexPage indexLines;
    const auto compose = [&](const char* marker) {
        return BuildBookPage(database.Module, ShahiBukhari, ApplicationPath, "2", marker, indexLines);
    };
    bool same = true;
    // The time of one composition; the page is compared with the first one outside it.
    const auto timed = [&](const char* marker, const std::string& expected) {
        std::string text;
        const double seconds = Timed([&] { text = compose(marker); });
        same &= text == expected;
        return seconds;
    };
    const std::string page = compose("");
    const std::string markedPage = compose("PRAYER");
    AppendLinesFloor floor(page);
    Samples plain, marked, appended;
    std::size_t round = 0;
    for (auto _ : state) {
        double plainTime = 0;
        RunRotated(round++,
                   {[&] { plainTime = timed("", page); }, [&] { marked.Add(timed("PRAYER", markedPage)); },
                    [&] { appended.Add(Timed([&] { floor.Run(); })); }});
        plain.Add(plainTime);
        state.SetIterationTime(plainTime);
    }
    if (!same)
        state.SkipWithError("a composition differs from the first");
    Report(state, "page", plain);
    Report(state, "marked", marked);
    Report(state, "floor", appended);
    const double growth = static_cast<double>(markedPage.size()) / static_cast<double>(page.size());
    state.counters["page/floor"] = plain.Median() / appended.Median();
    state.counters["marked/page"] = marked.Median() / plain.Median();
    state.counters["growth"] = growth;
    state.counters["marker/growth"] = marked.Median() / plain.Median() / growth;
    state.counters["page_bytes"] = static_cast<double>(page.size());
    state.counters["marked_bytes"] = static_cast<double>(markedPage.size());
}
BENCHMARK(ComposeLargestBookAgainstItsFloor)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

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
// collection does, and each round composes the whole page, a page above the allocator's old mapping
// threshold, and runs its floor, which appends the very lines of that page into memory kept from round to
// round. From the second page on, the composition should take no fresh memory: its page faults are counted.
void ComposeDawudBookAgainstNamedIndex(benchmark::State& state) {
    OpenDatabase database{DawudDatabase()};
    IndexPage index;
    LoadIndexPage(database.Module, AbuDawud, -1, index);
    const auto compose = [&] {
        return BuildBookPage(database.Module, AbuDawud, ApplicationPath, "1", "", index);
    };
    // The first page is not kept: each page of the rounds is freed before the next, as a shown page is once
    // the next one replaces it.
    std::size_t pageBytes = 0;
    std::size_t pageHash = 0;
    std::optional<AppendLinesFloor> floorLines;
    {
        const std::string page = compose();
        pageBytes = page.size();
        pageHash = std::hash<std::string>{}(page);
        floorLines.emplace(page);
    }
    AppendLinesFloor& floor = *floorLines;
    if (floor.Size() < DawudRecords + 3) {
        state.SkipWithError("the book or its index did not load");
        return;
    }
    Samples composed, appended;
    std::size_t round = 0;
    long faults = 0;
    bool same = true;
    for (auto _ : state) {
        double composeTime = 0;
        RunRotated(round++, {[&] {
                                 std::string text;
                                 const long before = PageFaults();
                                 composeTime = Timed([&] { text = compose(); });
                                 if (round > 1) // from the third page of the process on
                                     faults = std::max(faults, PageFaults() - before);
                                 same &=
                                     text.size() == pageBytes && std::hash<std::string>{}(text) == pageHash;
                             },
                             [&] { appended.Add(Timed([&] { floor.Run(); })); }});
        composed.Add(composeTime);
        state.SetIterationTime(composeTime);
    }
    if (!same)
        state.SkipWithError("a composition differs from the first");
    Report(state, "page", composed);
    Report(state, "floor", appended);
    state.counters["page/floor"] = composed.Median() / appended.Median();
    state.counters["most_faults"] = static_cast<double>(faults);
    state.counters["index_lines"] = static_cast<double>(index.Lines().size());
    state.counters["page_bytes"] = static_cast<double>(pageBytes);
}
BENCHMARK(ComposeDawudBookAgainstNamedIndex)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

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
