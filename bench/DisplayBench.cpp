// SPDX-License-Identifier: GPL-3.0-or-later
// Showing a book on the demo install, from selecting its tree node to the browser's finished load, against
// the engine's floor: a plain view of the same size loading the same finished document from a static file.
// Both start from the same page: the collection's page (a static file for the floor), or the book before.
// Beside them, the same plain view loading both documents through the res:// scheme handler, which splits the
// gap into the engine's own cost of a scheme handler and the reader's. The smallest, a typical and the
// largest book; the three interleaved, in turns first. Reported: min / median / max of each iteration's
// display / floor ratio (and display / scheme floor) and of the times. And start-up of the real program to
// its main window shown, with the splash wait left out.

#include "GuiBenchmark.h"
#include "Spread.h"

#include "data/ProductInfo.h"
#include "platform/registry/TAMReg.h"
#include "reading/NavigationTree.h"
#include "reading/PageComposer.h"
#include "reading/ResProvider.h"
#include "ui/browser/ResScheme.h"
#include "ui/browser/WebBrowser.h"
#include "ui/main/BookTree.h"
#include "ui/main/MainForm.h"

#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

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
            // Only the chosen collection's database is visible to the window: a folder of links.
            Folder = std::make_unique<QTemporaryDir>();
            const std::string folder = Folder->path().toStdString();
            std::filesystem::create_symlink(InstallDir + "/QorvRes32.dll", folder + "/QorvRes32.dll");
            const std::string file(FindCollection(collection)->LibraryFile);
            std::filesystem::create_symlink(InstallDir + "/" + file, folder + "/" + file);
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

// The floor: a plain view whose own profile allows file:// and serves res:// for the pages' style sheet and
// pictures from the demo install, with the reader's page settings.
class FloorView {
public:
    static FloorView& Instance() {
        static FloorView floor;
        return floor;
    }

    // One view for static files and one for the scheme handler's documents: each keeps its own renderer
    // process, as the reader's browser does.
    QWebEngineView& FileView() { return *Views[0]; }
    QWebEngineView& SchemeView() { return *Views[1]; }

    void ShowBeside(const QWidget& browser) {
        for (const auto& view : Views) {
            view->resize(browser.size());
            view->show();
        }
    }

    // A static file holding bytes, by name, in the floor's folder.
    QUrl File(const std::string& name, const std::string& bytes) {
        const std::string path = Folder.path().toStdString() + "/" + name + ".html";
        std::ofstream(path, std::ios::binary) << bytes;
        return QUrl::fromLocalFile(QString::fromStdString(path));
    }

    // The same bytes as a composed document served by the res:// scheme handler.
    QUrl Document(const std::string& bytes) {
        const std::string key = Documents.Add();
        Documents.Replace(key, bytes);
        return QUrl(QString::fromStdString(DocumentAddress(key)));
    }

    void Close() {
        for (auto& view : Views)
            view.reset();
        Profile.reset();
    }

private:
    FloorView() : Profile(std::make_unique<QWebEngineProfile>()) {
        Libraries.SetInstallFolder(InstallDir);
        Profile->installUrlSchemeHandler("res", new ResSchemeHandler(Libraries, Documents, Profile.get()));
        Profile->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        Profile->settings()->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
        for (auto& view : Views) {
            view = std::make_unique<QWebEngineView>();
            view->setPage(new QWebEnginePage(Profile.get(), view.get()));
        }
    }

    ResourceLibraryCache Libraries;
    DocumentStore Documents;
    QTemporaryDir Folder;
    std::unique_ptr<QWebEngineProfile> Profile;
    std::unique_ptr<QWebEngineView> Views[2];
};

// Seconds from start() to the next finished load that signal reports.
template <typename Emitter, typename Signal, typename Start>
double TimedLoad(Emitter& emitter, Signal signal, Start start) {
    QSignalSpy loads(&emitter, signal);
    const double seconds = bench::Timed([&] {
        start();
        if (!loads.wait(30000))
            throw std::runtime_error("a load did not finish");
    });
    return seconds;
}

double ShowInReader(int position) {
    Reader& reader = Reader::Instance();
    return TimedLoad(reader.Browser(), &WebBrowser::NavigateComplete,
                     [&] { reader.Tree().SelectNode(position); });
}

double LoadInFloor(QWebEngineView& view, const QUrl& file) {
    return TimedLoad(view, &QWebEngineView::loadFinished, [&] { view.load(file); });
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
    FloorView& floor = FloorView::Instance();
    floor.ShowBeside(browser);

    // The same documents for the floors.
    const int before = start == Start::CollectionPage ? 0 : NeighbourOf(book);
    ShowInReader(BookNodePosition(before));
    const std::string beforeText =
        start == Start::CollectionPage ? CollectionPageText(book.Collection) : browser.DocumentText();
    ShowInReader(BookNodePosition(book.Book));
    const QUrl beforeFile = floor.File("before", beforeText);
    const QUrl bookFile = floor.File("book", browser.DocumentText());
    const QUrl beforeDocument = floor.Document(beforeText);
    const QUrl bookDocument = floor.Document(browser.DocumentText());

    Samples display, fileFloor, schemeFloor, ratio, schemeRatio;
    const std::vector<std::function<void()>> runs = {
        [&] {
            ShowInReader(BookNodePosition(before));
            display.Add(ShowInReader(BookNodePosition(book.Book)));
        },
        [&] {
            LoadInFloor(floor.FileView(), beforeFile);
            fileFloor.Add(LoadInFloor(floor.FileView(), bookFile));
        },
        [&] {
            LoadInFloor(floor.SchemeView(), beforeDocument);
            schemeFloor.Add(LoadInFloor(floor.SchemeView(), bookDocument));
        }};
    std::size_t first = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < runs.size(); ++i)
            runs[(first + i) % runs.size()]();
        first = (first + 1) % runs.size();
        ratio.Add(display.Values.back() / fileFloor.Values.back());
        schemeRatio.Add(display.Values.back() / schemeFloor.Values.back());
        state.SetIterationTime(display.Values.back());
    }
    for (const auto& [name, samples] :
         {std::pair{"ratio", &ratio}, std::pair{"scheme_ratio", &schemeRatio}}) {
        state.counters[std::string(name) + "_min"] = samples->Min();
        state.counters[std::string(name) + "_med"] = samples->Median();
        state.counters[std::string(name) + "_max"] = samples->Max();
    }
    for (const auto& [name, samples] : {std::pair{"display", &display}, std::pair{"floor", &fileFloor},
                                        std::pair{"scheme_floor", &schemeFloor}}) {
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
    QApplication application(argc, argv);
    mirtovan::RegisterDisplayCases();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    mirtovan::Reader::Instance().Close();
    mirtovan::FloorView::Instance().Close();
    return 0;
}
