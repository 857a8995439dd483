// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupSequence.h"

#include "app/RunningReader.h"
#include "data/ProductInfo.h"
#include "platform/MessageBox.h"
#include "platform/registry/TAMReg.h"
#include "reading/NavigationTree.h"
#include "ui/search/SearchDlg.h"
#include "startup/InstallationCheck.h"
#include "startup/SplashScreenDlg.h"
#include "ui/browser/BrowserEngine.h"
#include "ui/browser/InformationDlg.h"
#include "ui/browser/WebBrowser.h"
#include "ui/commands/SwitchSetting.h"
#include "ui/commands/UserSettings.h"
#include "ui/main/BookTree.h"
#include "ui/main/MainForm.h"
#include "ui/widgets/QtMessageBox.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <unistd.h>
#include <utility>
#include <vector>

namespace mirtovan {
namespace {

int SplashMinimumMs() {
    // Test seam: tests and benchmarks shorten the splash wait.
    bool valid = false;
    const int ms = qEnvironmentVariableIntValue("MIRTOVAN_SPLASH_MS", &valid);
    return valid && ms >= 0 ? ms : TSplashScreenDlg::DefaultMinimumMs;
}

struct InstallationValues {
    std::string Path;
    std::string ResourceId;
};

InstallationValues ReadInstallationValues() {
    TAMReg registry{std::string(ProductKey)};
    registry.SetRootKey(TRootKey::HKeyLocalMachine);
    registry.SetSubKey("");
    registry.SetActive(true);
    InstallationValues values;
    values.Path = registry.ReadValue("Path");
    values.ResourceId = registry.ReadScrambledValue("ResourceID");
    registry.SetActive(false);
    return values;
}

// Selects the book of each number read from standard input and writes "shown <number>" to standard output
// once its page has loaded, so that a script can lead the reader from book to book. The script sends the next
// number after the last one was shown.
void SelectBooksFromStandardInput(TMainForm& form) {
    BookTree& tree = *form.findChild<BookTree*>(QStringLiteral("TreeView"));
    WebBrowser& browser = *form.findChild<WebBrowser*>(QStringLiteral("WebBrowser"));
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &form);
    const auto book = std::make_shared<int>(0);
    const auto reportShown = [book] { std::cout << "shown " << *book << std::endl; };
    QObject::connect(&browser, &WebBrowser::NavigateComplete, &form, reportShown);
    QObject::connect(input, &QSocketNotifier::activated, &form, [&tree, input, book, reportShown] {
        char text[64];
        const ssize_t size = ::read(STDIN_FILENO, text, sizeof text - 1);
        if (size <= 0) {
            input->setEnabled(false);
            return;
        }
        text[size] = '\0';
        *book = std::atoi(text);
        const int position = BookNodePosition(*book);
        if (tree.SelectedPosition() == position)
            reportShown(); // already shown: selecting it again loads nothing
        else
            tree.SelectNode(position);
    });
}

// Test seams for the smoke run and the benchmarks, off unless their environment variables are set:
// MIRTOVAN_TEST_SHOW_BOOK=k selects book k once the window shows; MIRTOVAN_TEST_SCREENSHOT=FILE saves the
// screen once the browser has been quiet for a while and closes the window; MIRTOVAN_TEST_QUIT_WHEN_SHOWN=1
// closes the window as soon as it has been shown; MIRTOVAN_TEST_BOOKS_FROM_STDIN=1 selects books by the
// numbers read from standard input.
void ArmTestSeams(TMainForm& form) {
    if (qEnvironmentVariableIsSet("MIRTOVAN_TEST_QUIT_WHEN_SHOWN")) {
        QTimer::singleShot(0, &form, &QWidget::close);
        return;
    }
    if (qEnvironmentVariableIsSet("MIRTOVAN_TEST_BOOKS_FROM_STDIN")) {
        SelectBooksFromStandardInput(form);
        return;
    }
    const QString screenshot = qEnvironmentVariable("MIRTOVAN_TEST_SCREENSHOT");
    if (screenshot.isEmpty())
        return;
    // A private X server has no window manager to maximise the window: give it a fixed, useful size.
    form.showNormal();
    form.setGeometry(0, 0, 1024, 640);
    bool hasBook = false;
    const int book = qEnvironmentVariableIntValue("MIRTOVAN_TEST_SHOW_BOOK", &hasBook);
    if (hasBook)
        form.findChild<BookTree*>(QStringLiteral("TreeView"))->SelectNode(BookNodePosition(book));
    auto* quiet = new QTimer(&form);
    quiet->setSingleShot(true);
    quiet->setInterval(1500);
    QObject::connect(form.findChild<WebBrowser*>(QStringLiteral("WebBrowser")), &WebBrowser::NavigateComplete,
                     quiet, qOverload<>(&QTimer::start));
    QObject::connect(quiet, &QTimer::timeout, &form, [&form, screenshot] {
        const QPixmap picture = form.screen()->grabWindow(0, form.x(), form.y(), form.width(), form.height());
        if (!picture.save(screenshot))
            std::cerr << "mirtovan: cannot save the screenshot " << screenshot.toStdString() << '\n';
        form.close();
    });
    quiet->start(20000);
}

// While the application object starts its window system: Qt's messages are held back, and a fatal one (no
// display to connect to, no platform plugin that works) ends the program with one line and status 1 instead
// of Qt's lines and an abort. Once started, the held messages go out as usual.
class WindowSystemStart {
public:
    WindowSystemStart() { Previous = qInstallMessageHandler(Hold); }
    ~WindowSystemStart() {
        qInstallMessageHandler(Previous);
        for (const auto& [type, message] : Held())
            Previous(type, QMessageLogContext(), message);
    }
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;

private:
    static std::vector<std::pair<QtMsgType, QString>>& Held() {
        static std::vector<std::pair<QtMsgType, QString>> held;
        return held;
    }
    static void Hold(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtFatalMsg) {
            Held().emplace_back(type, message);
            return;
        }
        std::cerr << "mirtovan: no display to show the window on (is DISPLAY or WAYLAND_DISPLAY set?)"
                  << std::endl;
        std::_Exit(1);
    }

    static inline QtMessageHandler Previous = nullptr;
};

// A later start asked for the reader: its window comes to the front, out of the task bar if it was there.
// Before the window shows (behind the splash) there is nothing to do: it is about to come up on top.
void BringToFront(QWidget* window) {
    if (!window || !window->isVisible())
        return;
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
}

} // namespace

int RunProgram(int argc, char** argv, bool newWindow) {
    PrepareBrowserEngine();
    std::optional<WindowSystemStart> windowSystemStart(std::in_place);
    QApplication application(argc, argv);
    windowSystemStart.reset();
    InstallQtMessageBox();

    InstallationValues values;
    try {
        values = ReadInstallationValues();
    } catch (const RegistryError& error) {
        // A hive that is damaged or no regular file, or a value that is not text, ends the start like the
        // other refusals, with a reason that names the file (and the damaged line): re-installing would not
        // help.
        ShowMessage(MessageIcon::Warning, RefusalMessage(error.what()));
        return 1;
    }
    const InstallationCheckResult check = CheckInstallation(values.Path, values.ResourceId);
    if (check != InstallationCheckResult::Ok) {
        ShowMessage(MessageIcon::Warning, InstallationMessage(check));
        return 1;
    }

    QPointer<QWidget> shownWindow;
    RunningReader runningReader([&shownWindow] { BringToFront(shownWindow); });
    if (!newWindow && !runningReader.Register() && ActivateRunningReader())
        return 0;

    // View > Show Splash at Start-up: off, the window comes up as soon as it is made.
    std::unique_ptr<TSplashScreenDlg> splash;
    if (SwitchSetting::StoredOn(SplashSwitchName)) {
        splash = std::make_unique<TSplashScreenDlg>(SplashMinimumMs());
        splash->show();
        splash->repaint();
    }
    QApplication::setApplicationName(
        QString::fromLatin1(ApplicationTitle.data(), static_cast<qsizetype>(ApplicationTitle.size())));

    TMainForm mainForm;
    TInformationDlg informationDlg;
    mainForm.SetInformationDialog(&informationDlg);
    TSearchDlg searchDlg(informationDlg);
    mainForm.SetSearchDialog(&searchDlg);

    while (splash && !splash->FormCloseQuery())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    splash.reset();

    mainForm.ShowAtStart();
    shownWindow = &mainForm;
    ArmTestSeams(mainForm);
    return QApplication::exec();
}

} // namespace mirtovan
