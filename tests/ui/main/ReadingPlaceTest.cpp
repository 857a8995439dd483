// SPDX-License-Identifier: GPL-3.0-or-later
// The reader keeps the reader's place: in the page when the marker or the magnification changes, and across
// restarts, unless View > Reopen Last Book at Start-up is switched off.

#include "ui/main/ReaderInstall.h"

#include "reading/NavigationTree.h"
#include "ui/commands/CommonDlg.h"
#include "ui/commands/UserSettings.h"
#include "ui/widgets/ModalDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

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
    EXPECT_NEAR(PageScrollY(), 4000, Give) << "setting the marker";
    Answer(QString());
    Item("miTextMarker").trigger();
    ASSERT_TRUE(WaitForLoad(loads, 2));
    EXPECT_NEAR(PageScrollY(), 4000, Give) << "clearing the marker";

    Item("miZoomIn").trigger();
    EXPECT_NEAR(PageScrollY(), 4000, Give) << "zooming in";
    Answer(QStringLiteral("record"));
    Item("miTextMarker").trigger();
    ASSERT_TRUE(WaitForLoad(loads, 3));
    EXPECT_NEAR(PageScrollY(), 4000, Give) << "setting the marker while zoomed in";
    Item("miActualSize").trigger();
    EXPECT_NEAR(PageScrollY(), 4000, Give) << "back to actual size";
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
