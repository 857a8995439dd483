// Showing a composed book page: WriteDocument to the finished load, side by side with the engine loading the
// same bytes from a static file (the floor no program can beat), for the largest and a typical book.

#include "BrowserWait.h"
#include "PageComposer.h"
#include "ResProvider.h"
#include "ResScheme.h"
#include "ResourceDllWriter.h"
#include "WebBrowser.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace mirtovan;

namespace {

const std::string TinyGif{"GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00,\x00\x00\x00\x00"
                          "\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                          35};

// An install folder with a resource library, and composed pages written as static files beside it.
class Install {
public:
    Install() {
        Folder = std::filesystem::temp_directory_path() / ("mirtovan-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Folder);
        Write("QorvRes32.dll", BuildResourceDll({{"styles_css", RT_HTML, ".f1 { color: #000040; }"},
                                                 {"marker_off_gif", RT_HTML, TinyGif},
                                                 {"title_background_gif", RT_HTML, TinyGif},
                                                 {"hadith_books_gif", RT_HTML, TinyGif}}));
        ApplicationPath = Folder.string() + "/";
    }
    ~Install() { std::filesystem::remove_all(Folder); }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const auto path = Folder / name;
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    std::string BookPage(int records) const {
        const std::string sentence = "The Messenger said that <b>prayer</b> at night is a light. ";
        LineList page{BuildPageHeader(ApplicationPath, ShahiBukhari, 1), ""};
        for (int hadith = 1; hadith <= records; ++hadith) {
            std::string text;
            for (int i = 0; i < 25 + (hadith * 7919) % 75; ++i)
                text += sentence;
            page.push_back(
                RenderRecordHtml(ShahiBukhari, hadith % 2 == 0,
                                 "1|002|" + std::to_string(hadith) + "|Narrator|<p>" + text + "</p>",
                                 ApplicationPath, {}, ""));
        }
        page.push_back(BuildPageTail());
        return LinesText(page);
    }

    std::filesystem::path Folder;
    std::string ApplicationPath;
};

Install& TheInstall() {
    static Install install;
    return install;
}

void WriteDocument(benchmark::State& state) {
    const std::string page = TheInstall().BookPage(static_cast<int>(state.range(0)));
    WebBrowser browser;
    browser.resize(1024, 768);
    browser.show();
    for (auto _ : state) {
        if (!RunAndWaitForNavigateComplete(browser, [&] { browser.WriteDocument(page); }))
            state.SkipWithError("no finished load");
    }
    state.counters["page_bytes"] = static_cast<double>(page.size());
}

// The floor: a browser of its own whose profile serves the same res:// library, loading the page from a file.
void StaticFile(benchmark::State& state) {
    const std::string page = TheInstall().BookPage(static_cast<int>(state.range(0)));
    const QUrl file = QUrl::fromLocalFile(QString::fromStdString(TheInstall().Write("page.html", page)));
    QWebEngineProfile profile;
    DocumentStore noDocuments;
    profile.installUrlSchemeHandler("res", new ResSchemeHandler(noDocuments, &profile));
    QWebEngineView view;
    view.setPage(new QWebEnginePage(&profile, &view));
    view.resize(1024, 768);
    view.show();
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&view, &QWebEngineView::loadFinished, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        view.load(file);
        loop.exec();
    }
    state.counters["page_bytes"] = static_cast<double>(page.size());
}

// A typical book (60 records) and the largest (500 records, about 2.7 MB).
BENCHMARK(WriteDocument)->Arg(60)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StaticFile)->Arg(60)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); // the engine's sandbox refuses to start as root
    RegisterResScheme();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
