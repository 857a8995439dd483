// SPDX-License-Identifier: GPL-3.0-or-later
// Showing a book on the demo install, from selecting its tree node to the page painted, against the engine's
// floor: display_floor, a plain view of the same size in a program of its own, loading the same document and
// its style sheet and pictures as ordinary files, timed to the same end (PagePainted.h). Both start from the
// same page: the collection's page, or the book before. The reader's install is made of copies. The smallest,
// a typical and the largest book; the reader and the floor interleaved, in turns first. Reported: min /
// median / max of each iteration's display / floor ratio and of the times. And start-up of the real program
// to its main window shown, with the splash wait left out.

#include "GuiBenchmark.h"
#include "PagePainted.h"
#include "Spread.h"

#include "data/ProductInfo.h"
#include "platform/ResourceModule.h"
#include "platform/registry/TAMReg.h"
#include "reading/NavigationTree.h"
#include "reading/PageComposer.h"
#include "ui/browser/WebBrowser.h"
#include "ui/main/BookTree.h"
#include "ui/main/MainForm.h"

#include <QApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace mirtovan {
namespace {

using bench::Samples;

const std::string InstallDir = MIRTOVAN_DEMO_DIR "/install";

struct BookSize {
    CollectionId Collection;
    int Book;
    std::size_t Bytes;
};

// Every book of the demo install by the size of its page resource.
const std::vector<BookSize>& DemoBooks() {
    static const std::vector<BookSize> books = [] {
        std::vector<BookSize> all;
        for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id) {
            const CollectionInfo& info = *FindCollection(id);
            LoadedModule module(InstallDir + "/" + std::string(info.LibraryFile));
            for (int book = 1; book <= info.BookCount; ++book)
                if (const auto bytes = FindResourceBytes(
                        module.Handle(), RT_HTML, std::string(info.ResourcePrefix) + std::to_string(book)))
                    all.push_back({id, book, bytes->size()});
        }
        if (all.empty())
            throw std::runtime_error("no demo install: build the demo target");
        std::sort(all.begin(), all.end(),
                  [](const BookSize& a, const BookSize& b) { return a.Bytes < b.Bytes; });
        return all;
    }();
    return books;
}

// One main window on the demo install, opened on a given collection.
class Reader {
public:
    static Reader& Instance() {
        static Reader reader;
        return reader;
    }

    TMainForm& Open(CollectionId collection) {
        if (!Form || Form->State().Collection != collection) {
            Form.reset();
            // Only the chosen collection's database is in the window's install: copies of the resource
            // library and of the database, as an install holds them.
            Folder = std::make_unique<QTemporaryDir>();
            const std::string folder = Folder->path().toStdString();
            for (const std::string_view file : {ResourceLibraryFile, FindCollection(collection)->LibraryFile})
                std::filesystem::copy_file(InstallDir + "/" + std::string(file),
                                           folder + "/" + std::string(file));
            WriteRegistryPath(folder);
            Form = std::make_unique<TMainForm>();
            Form->resize(1200, 800);
            Form->show();
            QSignalSpy loads(&Browser(), &WebBrowser::NavigateComplete);
            loads.wait(20000);
        }
        return *Form;
    }

    WebBrowser& Browser() { return *Form->findChild<WebBrowser*>(QStringLiteral("WebBrowser")); }
    BookTree& Tree() { return *Form->findChild<BookTree*>(QStringLiteral("TreeView")); }

    // The window goes before the application object: its browser's profile belongs to the application.
    void Close() {
        Form.reset();
        Folder.reset();
        Registry.reset();
    }

private:
    void WriteRegistryPath(const std::string& folder) {
        Registry = std::make_unique<QTemporaryDir>();
        qputenv("MIRTOVAN_REGISTRY_DIR", Registry->path().toUtf8());
        TAMReg registry{std::string(ProductKey)};
        registry.SetSubKey("");
        registry.SetActive(true);
        registry.WriteValue("Path", folder);
        registry.SetActive(false);
    }

    std::unique_ptr<QTemporaryDir> Folder;
    std::unique_ptr<QTemporaryDir> Registry;
    std::unique_ptr<TMainForm> Form;
};

// The environment the reader's engine starts with, taken after PrepareGuiBenchmark and before the reader's
// first profile hands the engine's variables back, for the floor's engine.
QProcessEnvironment& EngineEnvironment() {
    static QProcessEnvironment environment;
    return environment;
}

// The floor: display_floor, a plain view in a program of its own, started with the engine's switches and way
// of drawing that the reader's engine got, and a view of the reader's browser's size.
class FloorProgram {
public:
    static FloorProgram& Instance() {
        static FloorProgram floor;
        return floor;
    }

    void StartBeside(const QWidget& browser) {
        if (Process)
            return;
        QProcessEnvironment environment = EngineEnvironment();
        if (const QString backend = QQuickWindow::sceneGraphBackend(); !backend.isEmpty())
            environment.insert(QStringLiteral("QT_QUICK_BACKEND"), backend);
        Process = std::make_unique<QProcess>();
        Process->setProcessEnvironment(environment);
        Process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Process->start(QStringLiteral(MIRTOVAN_DISPLAY_FLOOR_PATH),
                       {QString::number(browser.width()), QString::number(browser.height())});
        if (!Process->waitForStarted())
            throw std::runtime_error("display_floor did not start");
    }

    // The seconds display_floor took from its request for the page file to the page painted.
    double Show(const std::string& file) {
        Process->write(QByteArray::fromStdString(file + "\n"));
        bench::WaitFor("display_floor's answer", [&](QEventLoop& loop) {
            return QObject::connect(Process.get(), &QProcess::readyReadStandardOutput, &loop, [&] {
                if (Process->canReadLine())
                    loop.quit();
            });
        });
        const QByteArray answer = Process->readLine().trimmed();
        bool number = false;
        const double seconds = answer.toDouble(&number);
        if (!number)
            throw std::runtime_error("display_floor: " + answer.toStdString());
        return seconds;
    }

    void Close() {
        if (!Process)
            return;
        Process->closeWriteChannel();
        Process->waitForFinished();
        Process.reset();
    }

private:
    std::unique_ptr<QProcess> Process;
};

// The floor's folder of ordinary files: the pages, with each link to a resource of the resource library
// turned into the name of the resource's copy beside them.
class FloorFolder {
public:
    // The page written as name.html; its resources copied unless they are already there.
    std::string Write(const std::string& name, std::string_view page) {
        std::string text;
        text.reserve(page.size());
        std::size_t from = 0;
        for (std::size_t open = page.find("=\""); open != std::string_view::npos;
             open = page.find("=\"", from)) {
            const std::size_t start = open + 2;
            const std::size_t end = page.find('"', start);
            if (end == std::string_view::npos)
                break;
            const std::string_view link = page.substr(start, end - start);
            const std::string_view resource = ResourceNamed(link);
            text += page.substr(from, start - from);
            text += resource.empty() ? std::string(link) : Copy(resource);
            from = end;
        }
        text += page.substr(from);
        if (text.find("res://") != std::string::npos)
            throw std::runtime_error("a link of the page was left for the res:// scheme");
        return WriteFile(name + ".html", text);
    }

private:
    // The resource a link names: its whole res:// address, or its bare name as the collection pages give it
    // ("styles_css"); empty when the link names no resource.
    static std::string_view ResourceNamed(std::string_view link) {
        const std::string_view name = link.substr(link.rfind('/') + 1);
        const bool address = name.size() == link.size() || link.starts_with("res://");
        const std::size_t type = name.rfind('_');
        if (!address || type == std::string_view::npos)
            return {};
        const std::string_view ending = name.substr(type + 1);
        return ending == "css" || ending == "gif" || ending == "jpg" || ending == "png" ? name
                                                                                        : std::string_view();
    }

    // The copy's name, with the type as its ending ("styles.css"), written on first use.
    std::string Copy(std::string_view resource) {
        std::string copy(resource);
        copy[copy.rfind('_')] = '.';
        if (!std::filesystem::exists(Path(copy))) {
            const auto bytes = FindResourceBytes(Library.Handle(), RT_HTML, std::string(resource));
            if (!bytes)
                throw std::runtime_error("no resource " + std::string(resource));
            WriteFile(copy, *bytes);
        }
        return copy;
    }

    std::string Path(const std::string& name) const { return Folder.path().toStdString() + "/" + name; }

    std::string WriteFile(const std::string& name, std::string_view bytes) const {
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    QTemporaryDir Folder;
    LoadedModule Library{InstallDir + "/" + std::string(ResourceLibraryFile)};
};

// Seconds from selecting the tree node at position to the page painted.
double ShowInReader(int position) {
    Reader& reader = Reader::Instance();
    WebBrowser& browser = reader.Browser();
    return bench::SecondsToPaint(*browser.page(), browser, &WebBrowser::NavigateComplete,
                                 [&] { reader.Tree().SelectNode(position); });
}

enum class Start { CollectionPage, BookBefore };

std::string CollectionPageText(CollectionId collection) {
    LoadedModule library(InstallDir + "/" + std::string(ResourceLibraryFile));
    return FindResourceBytes(library.Handle(), RT_HTML, FindCollection(collection)->StaticPage).value_or("");
}

// The book of the same collection shown before it in the book-after-book case.
int NeighbourOf(const BookSize& book) {
    return book.Book > 1 ? book.Book - 1 : book.Book + 1;
}

void ShowBookAgainstFloor(benchmark::State& state, const BookSize& book, Start start) {
    Reader& reader = Reader::Instance();
    reader.Open(book.Collection);
    WebBrowser& browser = reader.Browser();
    FloorProgram& floor = FloorProgram::Instance();
    floor.StartBeside(browser);

    // The same documents as files for the floor; each side shows both once before the timed rounds.
    const int before = start == Start::CollectionPage ? 0 : NeighbourOf(book);
    ShowInReader(BookNodePosition(before));
    const std::string beforeText =
        start == Start::CollectionPage ? CollectionPageText(book.Collection) : browser.DocumentText();
    ShowInReader(BookNodePosition(book.Book));
    FloorFolder folder;
    const std::string beforeFile = folder.Write("before", beforeText);
    const std::string bookFile = folder.Write("book", browser.DocumentText());
    floor.Show(beforeFile);
    floor.Show(bookFile);

    Samples display, floorTimes, ratio;
    std::size_t round = 0;
    for (auto _ : state) {
        bench::RunRotated(round++, {[&] {
                                        ShowInReader(BookNodePosition(before));
                                        display.Add(ShowInReader(BookNodePosition(book.Book)));
                                    },
                                    [&] {
                                        floor.Show(beforeFile);
                                        floorTimes.Add(floor.Show(bookFile));
                                    }});
        ratio.Add(display.Values.back() / floorTimes.Values.back());
        state.SetIterationTime(display.Values.back());
    }
    state.counters["ratio_min"] = ratio.Min();
    state.counters["ratio_med"] = ratio.Median();
    state.counters["ratio_max"] = ratio.Max();
    for (const auto& [name, samples] : {std::pair{"display", &display}, std::pair{"floor", &floorTimes}}) {
        state.counters[std::string(name) + "_min_ms"] = samples->Min() * 1e3;
        state.counters[std::string(name) + "_med_ms"] = samples->Median() * 1e3;
        state.counters[std::string(name) + "_max_ms"] = samples->Max() * 1e3;
    }
    state.SetLabel(std::string(FindCollection(book.Collection)->PlainName) + " book " +
                   std::to_string(book.Book) + ", " + std::to_string(browser.DocumentText().size() / 1024) +
                   " KiB page");
}

const BookSize& Smallest() {
    return DemoBooks().front();
}
const BookSize& Typical() {
    return DemoBooks()[DemoBooks().size() / 2];
}
const BookSize& Largest() {
    return DemoBooks().back();
}

void RegisterDisplayCases() {
    for (const auto& [name, book] :
         {std::pair{"Smallest", &Smallest}, std::pair{"Typical", &Typical}, std::pair{"Largest", &Largest}})
        for (const auto& [startName, start] : {std::pair{"FromCollectionPage", Start::CollectionPage},
                                               std::pair{"BookAfterBook", Start::BookBefore}})
            benchmark::RegisterBenchmark((std::string("ShowBook/") + name + "/" + startName).c_str(),
                                         [book = book, start = start](benchmark::State& state) {
                                             ShowBookAgainstFloor(state, book(), start);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(15);
}

// The real program from its start to the main window shown; the splash wait is set to 0.
void BM_StartupToMainWindow(benchmark::State& state) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MIRTOVAN_REGISTRY_DIR"),
                       QStringLiteral(MIRTOVAN_DEMO_DIR "/registry"));
    environment.insert(QStringLiteral("MIRTOVAN_SPLASH_MS"), QStringLiteral("0"));
    environment.insert(QStringLiteral("MIRTOVAN_TEST_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(MIRTOVAN_PATH), {});
        if (!program.waitForFinished(60000) || program.exitCode() != 0)
            state.SkipWithError("the program did not start and close cleanly");
    }
}
BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
} // namespace mirtovan

int main(int argc, char** argv) {
    mirtovan::bench::PrepareGuiBenchmark();
    mirtovan::EngineEnvironment() = QProcessEnvironment::systemEnvironment();
    QApplication application(argc, argv);
    mirtovan::RegisterDisplayCases();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    mirtovan::Reader::Instance().Close();
    mirtovan::FloorProgram::Instance().Close();
    return 0;
}
