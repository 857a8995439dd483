// SPDX-License-Identifier: GPL-3.0-or-later
// The reader keeps the reader's place: in the page when the marker or the magnification changes, and across
// restarts, unless View > Reopen Last Book at Start-up is switched off.

#include "ui/main/ReaderInstall.h"

#include "reading/NavigationTree.h"
#include "ui/commands/CommonDlg.h"
#include "ui/commands/GotoCommands.h"
#include "ui/commands/SwitchSetting.h"
#include "ui/commands/UserSettings.h"
#include "ui/widgets/ModalDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cstdlib>

#include <memory>
#include <string>

namespace mirtovan {
namespace {

using testing::ReaderInstall;

class ReadingPlace : public ReaderInstall {
protected:
    // Extras with a first book far longer than the window.
    void InstallLongExtras() {
        std::string book;
        for (int record = 1; record <= 300; ++record)
            book += "001||" + std::to_string(record) +
                    "|Anas|A record long enough to take a few lines of the "
                    "page, so that three hundred of them reach far below the window.\r\n";
        WriteDll("Extras32.dll", {{"ex0", RT_HTML, "Extras information"},
                                  {"ex1", RT_HTML, book},
                                  {"ex2", RT_HTML, "002||001|Anas|The second book."},
                                  {"ex3", RT_HTML, "003|AS|001|Ibn Umar|The third book."}});
    }

    TMainForm& Start() {
        Form = std::make_unique<TMainForm>();
        Form->ShowAtStart();
        return *Form;
    }

    // Starts as the program does: the window is made, events run behind the splash for a while (a page may
    // load there), then the window shows where it was left, or maximised. Returns once the first page has
    // loaded.
    void StartBehindSplash() {
        Form = std::make_unique<TMainForm>();
        QSignalSpy loads(&Browser(), &WebBrowser::NavigateComplete);
        loads.wait(1500);
        const int loadedBehindSplash = static_cast<int>(loads.count());
        Form->ShowAtStart();
        ASSERT_TRUE(WaitForLoad(loads, loadedBehindSplash + 1) || loadedBehindSplash > 0);
    }

    // The heading of the first hadith whose block reaches into the window, once the page has settled.
    QString HadithAtTheTop() {
        QTest::qWait(300);
        return RunScript(Browser(),
                         QStringLiteral("(function() {"
                                        "  for (const h of document.querySelectorAll('font.g1'))"
                                        "    if (h.closest('table').getBoundingClientRect().bottom > 0)"
                                        "      return h.textContent;"
                                        "  return '';"
                                        "})()"));
    }

    // Scrolls the page as the user would, and waits until the browser has seen it.
    void ScrollTo(int y) {
        RunScript(Browser(), QStringLiteral("window.scrollTo(0, %1); window.scrollY").arg(y));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Browser().ScrollY() == y; }, 5000)) << Browser().ScrollY();
    }

    // Where the page stands once it has settled, as the page itself says.
    int PageScrollY() {
        QTest::qWait(200);
        return RunScript(Browser(), QStringLiteral("window.scrollY")).toInt();
    }

    // The page's scroll position once it has come within give of where it should be, or where it stands after
    // a few seconds: the engine puts it back after the load, later on a busy machine.
    int PageScrollYNear(int expected, int give) {
        int y = PageScrollY();
        for (int tries = 0; tries < 25 && std::abs(y - expected) > give; ++tries)
            y = PageScrollY();
        return y;
    }

    void Answer(const QString& text) {
        Marker.reset(); // an answer in place puts back the one before it when it goes
        Marker = std::make_unique<ScopedModalAnswer>([text](QDialog& opened) {
            auto& dialog = dynamic_cast<TCommonDlg&>(opened);
            dialog.EditBox().setText(text);
            dialog.findChild<QPushButton*>("OKBtn")->click();
            return dialog.result();
        });
    }

    std::unique_ptr<ScopedModalAnswer> Marker;
};

// A few pixels of give: the marker's red bold words may wrap a line differently.
constexpr int Give = 40;

TEST_F(ReadingPlace, MarkerChangesAndZoomKeepThePositionInThePage) {
    InstallLongExtras();
    Open();
    ShowBook(1);
    ScrollTo(4000);

    QSignalSpy loads(&Browser(), &WebBrowser::NavigateComplete);
    Answer(QStringLiteral("record"));
    Item("miTextMarker").trigger();
    ASSERT_TRUE(WaitForLoad(loads));
    EXPECT_NEAR(PageScrollYNear(4000, Give), 4000, Give) << "setting the marker";
    Answer(QString());
    Item("miTextMarker").trigger();
    ASSERT_TRUE(WaitForLoad(loads, 2));
    EXPECT_NEAR(PageScrollYNear(4000, Give), 4000, Give) << "clearing the marker";

    Item("miZoomIn").trigger();
    EXPECT_NEAR(PageScrollYNear(4000, Give), 4000, Give) << "zooming in";
    Answer(QStringLiteral("record"));
    Item("miTextMarker").trigger();
    ASSERT_TRUE(WaitForLoad(loads, 3));
    EXPECT_NEAR(PageScrollYNear(4000, Give), 4000, Give) << "setting the marker while zoomed in";
    Item("miActualSize").trigger();
    EXPECT_NEAR(PageScrollYNear(4000, Give), 4000, Give) << "back to actual size";
    EXPECT_TRUE(Messages.Take().empty());
}

TEST_F(ReadingPlace, ARestartReopensTheLastBookAtItsPositionInTheSameWindow) {
    // A collection of many books, the twentieth of them long.
    std::string book;
    for (int record = 1; record <= 300; ++record)
        book += "01|020|" + std::to_string(record) +
                "|Anas|A record long enough to take a few lines of the "
                "page, so that three hundred of them reach far below the window.\r\n";
    WriteDll("Bukhari32.dll", {{"sb0", RT_HTML, "Bukhari information"}, {"sb20", RT_HTML, book}});
    Start();
    EXPECT_TRUE(Form->isMaximized()) << "nothing remembered yet: the usual start";
    Form->showNormal();
    Form->setGeometry(60, 70, 720, 640);
    ShowBook(20);
    ScrollTo(3000);
    Form->close();
    Form.reset();

    Form = std::make_unique<TMainForm>();
    QSignalSpy loads(&Browser(), &WebBrowser::NavigateComplete);
    Form->ShowAtStart();
    EXPECT_FALSE(Form->isMaximized());
    EXPECT_EQ(Form->size(), QSize(720, 640));
    EXPECT_EQ(Tree().SelectedPosition(), BookNodePosition(20));
    EXPECT_EQ(Tree().verticalScrollBar()->value(), 0) << "the book shows in place, below the home node";
    ASSERT_TRUE(WaitForLoad(loads));
    QTest::qWait(100);
    EXPECT_EQ(loads.count(), 1) << "the book is the first page shown, not the home page";
    EXPECT_NEAR(PageScrollY(), 3000, Give);
    EXPECT_TRUE(Messages.Take().empty());
}

// The window is laid out at its size on the screen before its first page is: the remembered place, taken at
// that size, lands on the same hadith start after start, at any magnification.
TEST_F(ReadingPlace, RestartsInAMaximisedWindowLandOnTheSameHadith) {
    InstallLongExtras();
    for (const int zoom : {100, 125}) {
        SCOPED_TRACE(zoom);
        // The first book, from its top, in a maximised window.
        WriteUserSettings({{"LastPlace", "7,2,0"}, {"WindowGeometry", ""}, {"Zoom", std::to_string(zoom)}});
        StartBehindSplash();
        ASSERT_TRUE(Form->isMaximized());
        ASSERT_EQ(Tree().SelectedPosition(), BookNodePosition(1));
        ASSERT_EQ(Browser().ZoomPercentage(), zoom);
        ScrollTo(6000);
        const QString left = HadithAtTheTop();
        ASSERT_FALSE(left.isEmpty());
        Form->close();
        Form.reset();
        for (int restart = 1; restart <= 3; ++restart) {
            StartBehindSplash();
            EXPECT_TRUE(Form->isMaximized());
            EXPECT_EQ(HadithAtTheTop(), left) << "restart " << restart;
            Form->close();
            Form.reset();
        }
    }
    EXPECT_TRUE(Messages.Take().empty());
}

// Alt+Left and Alt+Right (and the mouse's side buttons) go back and forward through the pages and places
// shown, whether the tree, a goto or the history itself showed them.
TEST_F(ReadingPlace, BackAndForwardGoThroughThePlacesShown) {
    InstallLongExtras();
    StartBehindSplash();
    Form->Goto().PauseMs = 0;
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    ASSERT_EQ(Tree().SelectedPosition(), 0);
    EXPECT_FALSE(Item("miBack").isEnabled());
    ShowBook(1);
    ScrollTo(4000);
    Answer(QStringLiteral("3:1"));
    Item("miGotoHadith").trigger();
    ASSERT_EQ(Tree().SelectedPosition(), BookNodePosition(3));

    const auto press = [&](Qt::Key key, int expectedPosition) {
        QSignalSpy loads(&Browser(), &WebBrowser::NavigateComplete);
        QTest::keyClick(Form->windowHandle(), key, Qt::AltModifier);
        EXPECT_EQ(Tree().SelectedPosition(), expectedPosition);
        EXPECT_TRUE(WaitForLoad(loads));
    };
    press(Qt::Key_Left, BookNodePosition(1));
    EXPECT_NEAR(PageScrollY(), 4000, Give) << "back where the reader was in the book";
    press(Qt::Key_Left, 0);
    EXPECT_FALSE(Item("miBack").isEnabled()) << "the first page shown";
    EXPECT_TRUE(Item("miForward").isEnabled());

    QSignalSpy loads(&Browser(), &WebBrowser::NavigateComplete);
    QTest::mouseClick(Tree().viewport(), Qt::ForwardButton);
    EXPECT_EQ(Tree().SelectedPosition(), BookNodePosition(1));
    ASSERT_TRUE(WaitForLoad(loads));
    EXPECT_NEAR(PageScrollY(), 4000, Give);
    press(Qt::Key_Right, BookNodePosition(3));
    EXPECT_FALSE(Item("miForward").isEnabled()) << "the last page shown";

    // A new page shown from the middle of the history forgets what lay ahead.
    press(Qt::Key_Left, BookNodePosition(1));
    ShowBook(2);
    EXPECT_FALSE(Item("miForward").isEnabled());
    press(Qt::Key_Left, BookNodePosition(1));
    EXPECT_TRUE(Messages.Take().empty());
}

// View > Show Splash at Start-up: on by default, and remembered for the next start, which reads it before any
// window exists.
TEST_F(ReadingPlace, TheSplashSwitchIsRememberedForTheNextStart) {
    InstallExtras();
    Start();
    EXPECT_TRUE(Item("miShowSplash").isChecked()) << "on by default";
    EXPECT_TRUE(SwitchSetting::StoredOn(SplashSwitchName));
    Item("miShowSplash").trigger();
    EXPECT_FALSE(Item("miShowSplash").isChecked());
    EXPECT_FALSE(SwitchSetting::StoredOn(SplashSwitchName));
    Form.reset();
    Start();
    EXPECT_FALSE(Item("miShowSplash").isChecked());
    Item("miShowSplash").trigger();
    EXPECT_TRUE(SwitchSetting::StoredOn(SplashSwitchName));
    EXPECT_TRUE(Messages.Take().empty());
}

TEST_F(ReadingPlace, SwitchedOffOrWithTheCollectionGoneTheStartIsTheUsualOne) {
    InstallExtras();
    InstallFiqh();
    Start();
    ShowBook(1);
    EXPECT_TRUE(Item("miReopenLastBook").isChecked()) << "on by default";
    Item("miReopenLastBook").trigger();
    EXPECT_FALSE(Item("miReopenLastBook").isChecked());
    Form->close();
    Form.reset();

    Start();
    EXPECT_FALSE(Item("miReopenLastBook").isChecked()) << "the switch itself is remembered";
    EXPECT_TRUE(Form->isMaximized());
    EXPECT_EQ(Tree().SelectedPosition(), 0);
    EXPECT_EQ(Form->State().Collection, FiqhUsSunnah);

    // Back on, the place in a collection no longer installed, or in a book it no longer has, is passed over
    // without a word.
    Item("miReopenLastBook").trigger();
    Form.reset();
    for (const char* place : {"4,2,100", "6,999,100", "not a place"}) {
        WriteUserSettings({{"LastPlace", place}});
        Start();
        EXPECT_EQ(Tree().SelectedPosition(), 0) << place;
        EXPECT_EQ(Form->State().Collection, FiqhUsSunnah) << place;
        Form.reset();
    }
    EXPECT_TRUE(Messages.Take().empty());
}

} // namespace
} // namespace mirtovan
