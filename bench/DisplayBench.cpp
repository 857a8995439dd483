// Showing a book on the demo install: from selecting its tree node to the browser's finished load, for the
// largest and a typical sample book, beside the floor - the same engine loading the same finished document
// from a static file (a resource library holding the page). And start-up of the real program to its main
// window shown, with the splash wait left out.

#include "data/LineList.h"
#include "data/ProductInfo.h"
#include "platform/MemoryTuning.h"
#include "platform/ResourceDllWriter.h"
#include "platform/registry/TAMReg.h"
#include "reading/NavigationTree.h"
#include "reading/PageComposer.h"
#include "ui/browser/ResScheme.h"
#include "ui/browser/WebBrowser.h"
#include "ui/main/BookTree.h"
#include "ui/main/MainForm.h"
#include "ui/widgets/Windows1252.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace mirtovan {
namespace {

struct BookSize {
    CollectionId Collection;
    int Book;
    std::size_t Bytes;
};

// Every book of the demo install by the size of its page resource.
std::vector<BookSize> DemoBooks(const std::string& installDir) {
    std::vector<BookSize> books;
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id) {
        const CollectionInfo& info = *FindCollection(id);
        const ModuleHandle module = LoadResourceModule(installDir + "/" + std::string(info.LibraryFile));
        for (int book = 1; book <= info.BookCount; ++book)
            if (const auto bytes = FindResourceBytes(module, RT_HTML,
                                                     std::string(info.ResourcePrefix) + std::to_string(book)))
                books.push_back({id, book, bytes->size()});
        FreeResourceModule(module);
    }
    std::sort(books.begin(), books.end(),
              [](const BookSize& a, const BookSize& b) { return a.Bytes < b.Bytes; });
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
            QSignalSpy loads(Form->findChild<WebBrowser*>(QStringLiteral("WebBrowser")), &WebBrowser::NavigateComplete);
            loads.wait(20000);
        }
        return *Form;
    }

    // The window goes before the application object: its browser's profile belongs to the application.
    void Close() {
        Form.reset();
        Folder.reset();
        Registry.reset();
    }

    std::string InstallDir = MIRTOVAN_DEMO_DIR "/install";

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

// Waits for one finished load after start() has run.
template <typename Start> void LoadAndWait(WebBrowser& browser, Start start) {
    QSignalSpy loads(&browser, &WebBrowser::NavigateComplete);
    start();
    if (!loads.wait(30000))
        throw std::runtime_error("the browser did not finish loading " +
                                 browser.url().toString().toStdString());
}

BookSize PickBook(bool largest) {
    static const std::vector<BookSize> books = DemoBooks(Reader::Instance().InstallDir);
    if (books.empty())
        throw std::runtime_error("no demo install: build the demo target");
    return largest ? books.back() : books[books.size() / 2];
}

// Times one load started by start(), in seconds.
template <typename Start> double TimedLoad(WebBrowser& browser, Start start) {
    QElapsedTimer clock;
    clock.start();
    LoadAndWait(browser, start);
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

// Each iteration shows the book from its tree node, then loads the same finished page from a library file
// (the floor), each time starting from the collection's static page. Interleaving keeps both under the same
// machine load. The iteration time is the display; the counters give both means and their ratio.
void ShowBookAgainstFloor(benchmark::State& state, bool largest) {
    const BookSize book = PickBook(largest);
    TMainForm& form = Reader::Instance().Open(book.Collection);
    WebBrowser& browser = *form.findChild<WebBrowser*>(QStringLiteral("WebBrowser"));
    BookTree& tree = *form.findChild<BookTree*>(QStringLiteral("TreeView"));
    LoadAndWait(browser, [&] { tree.SelectNode(1); });
    LoadAndWait(browser, [&] { tree.SelectNode(BookNodePosition(book.Book)); });
    const std::string page = browser.DocumentText();
    QTemporaryDir folder;
    const std::string file = folder.path().toStdString() + "/Floor.dll";
    std::ofstream(file, std::ios::binary) << BuildResourceDll({{"page", RT_HTML, page}});
    const QString floorAddress =
        QStringLiteral("res://") + QString::fromStdString(file) + QStringLiteral("/page");
    const QString collectionPage =
        FromWindows1252(ResAddress(form.State().ApplicationPath, FindCollection(book.Collection)->StaticPage));

    double displayTotal = 0, floorTotal = 0;
    for (auto _ : state) {
        LoadAndWait(browser, [&] { tree.SelectNode(1); });
        const double display = TimedLoad(browser, [&] { tree.SelectNode(BookNodePosition(book.Book)); });
        LoadAndWait(browser, [&] { browser.Navigate(collectionPage); });
        const double floor = TimedLoad(browser, [&] { browser.Navigate(floorAddress); });
        state.SetIterationTime(display);
        displayTotal += display;
        floorTotal += floor;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["display_ms"] = 1000 * displayTotal / iterations;
    state.counters["floor_ms"] = 1000 * floorTotal / iterations;
    state.counters["display/floor"] = displayTotal / floorTotal;
    state.SetLabel(std::string(FindCollection(book.Collection)->PlainName) + " book " +
                   std::to_string(book.Book) + ", " + std::to_string(book.Bytes / 1024) +
                   " KiB of records, " + std::to_string(page.size() / 1024) + " KiB page");
}

void BM_ShowLargestBook(benchmark::State& state) {
    ShowBookAgainstFloor(state, true);
}
void BM_ShowTypicalBook(benchmark::State& state) {
    ShowBookAgainstFloor(state, false);
}
BENCHMARK(BM_ShowLargestBook)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_ShowTypicalBook)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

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
    mirtovan::KeepFreedMemoryForReuse(); // as the reader does
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    mirtovan::RegisterResScheme();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    mirtovan::Reader::Instance().Close();
    return 0;
}
