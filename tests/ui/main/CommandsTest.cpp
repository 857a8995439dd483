// SPDX-License-Identifier: GPL-3.0-or-later
// The commands driven end to end through the real main window, with the multi-purpose dialog answered through
// the modal-dialog seam and the desktop's programs replaced by stand-ins.

#include "ui/main/ReaderInstall.h"

#include "data/BookTitles.h"
#include "platform/registry/RegistryHive.h"
#include "reading/Bookmarks.h"
#include "reading/HadithMail.h"
#include "reading/HadithReference.h"
#include "reading/NavigationTree.h"
#include "support/DesktopStandIns.h"
#include "ui/browser/InformationDlg.h"
#include "ui/commands/CommonDlg.h"
#include "ui/commands/GotoCommands.h"
#include "ui/widgets/ModalDialog.h"
#include "ui/widgets/Windows1252.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <functional>

namespace mirtovan {
namespace {

using namespace std::string_literals;
using testing::DesktopStandIns;
using testing::ReaderInstall;
using testing::TemporaryDirectory;

// Counts the events of one type that an object receives.
class EventCounter : public QObject {
public:
    // Installs itself as an event filter on the watched object, so only events that arrive after
    // construction are counted. It has no parent, so the test that creates it owns it.
    EventCounter(QObject& watched, QEvent::Type type) : Counted(type) { watched.installEventFilter(this); }
    // Returns false so that every event, counted or not, still reaches the watched object;
    // counting never swallows a paint or a key.
    bool eventFilter(QObject*, QEvent* event) override {
        Count += event->type() == Counted ? 1 : 0;
        return false;
    }

    // Public so the test can read it directly, for example to compare a snapshot taken earlier
    // with the current value.
    int Count = 0;

private:
    QEvent::Type Counted;
};

// Fixture for driving the real main window through its menu items and buttons. Every dialog a
// command opens is answered by the helpers below rather than by a user, and DialogsShown counts
// how many were opened.
class Commands : public ReaderInstall {
protected:
    // Opens the window through ReaderInstall and zeroes the goto commands' PauseMs before any test
    // step runs. The same form is returned, so callers can keep using Form as well.
    TMainForm& OpenQuick() {
        TMainForm& form = Open();
        form.Goto().PauseMs = 0;
        return form;
    }

    // Answers every multi-purpose dialog: fill sets it up as the user would, then OK (or Cancel) is pressed.
    // The dialogs opened are counted.
    ScopedModalAnswer Answer(std::function<void(TCommonDlg&)> fill, bool ok = true) {
        // The lambda captures this so every dialog it answers adds to DialogsShown. dynamic_cast
        // on a reference throws std::bad_cast if the opened dialog is not a TCommonDlg. The result
        // is read after the button click, so pressing OKBtn or CloseBtn decides what the command
        // sees.
        return ScopedModalAnswer([this, fill = std::move(fill), ok](QDialog& opened) {
            ++DialogsShown;
            auto& dialog = dynamic_cast<TCommonDlg&>(opened);
            fill(dialog);
            dialog.findChild<QPushButton*>(ok ? "OKBtn" : "CloseBtn")->click();
            return dialog.result();
        });
    }
    // Fills only the edit box, as a user typing a reference such as "3:1" would, and then presses
    // OK or Cancel through Answer.
    ScopedModalAnswer Type(const QString& text, bool ok = true) {
        return Answer([text](TCommonDlg& dialog) { dialog.EditBox().setText(text); }, ok);
    }

    // Reads the persisted value straight from the hive file under RegistryFolder, bypassing the
    // window, so tests check what was actually saved. The key is ProductKey, then the collection's
    // BookmarkSubKey, then a backslash. Slots are numbered from 1.
    std::string StoredBookmark(CollectionId collection, int slot) const {
        const std::string key =
            std::string(ProductKey) + std::string(FindCollection(collection)->BookmarkSubKey) + "\\";
        return RegistryHive(TRootKey::HKeyLocalMachine, RegistryFolder.Path().string())
            .ReadValue(key, BookmarkValueName(slot));
    }
    // Seeds bookmarks before the window opens. Element 0 is written to slot 1, so {"", "003 :
    // 001", "001 : 002"} leaves slot 1 empty and fills slots 2 and 3. The writes are bracketed by
    // SetActive(true) and SetActive(false).
    void StoreBookmarks(CollectionId collection, const std::vector<std::string>& keys) const {
        TAMReg settings{std::string(ProductKey)};
        settings.SetSubKey(std::string(FindCollection(collection)->BookmarkSubKey));
        settings.SetActive(true);
        for (std::size_t slot = 0; slot < keys.size(); ++slot)
            settings.WriteValue(BookmarkValueName(static_cast<int>(slot) + 1), keys[slot]);
        settings.SetActive(false);
    }

    // Collects menu captions in menu order, but only from visible actions whose object names match
    // B plus one digit, or C plus a digit plus 1. Command entries such as AddNewBookmark and
    // DeleteBookmarks and the N3 item do not match, so they are never counted.
    QStringList VisibleBookmarkCaptions() const {
        QStringList captions;
        for (const QAction* item : Form->findChild<QMenu*>("Bookmarks")->actions())
            if (item->isVisible() &&
                QRegularExpression("^(B\\d|C\\d1)$").match(item->objectName()).hasMatch())
                captions << item->text();
        return captions;
    }

    // The spy exists only from this call onward, so a NavigateComplete emitted before the call is
    // not seen. Call it while the expected page is still loading.
    bool WaitForPage() {
        QSignalSpy loads(&Browser(), &WebBrowser::NavigateComplete);
        return WaitForLoad(loads);
    }

    // Shared by every Answer made in one test, so a test can check the total number of dialogs
    // opened across all of its commands.
    int DialogsShown = 0;
};

TEST_F(Commands, GotoSelectsTheBookAndMakesTheHadithsKeyThePagesSelection) {
    InstallExtras();
    OpenQuick();
    ASSERT_TRUE(WaitForPage()) << "the home page";
    // "3:1" is shown padded as "003 : 001", both in the page's selection and in the stored keys.
    const auto answer = Type("3:1");
    // The spy is created before the trigger so it records every document call the goto makes. The
    // first argument of each call is the call's name.
    QSignalSpy calls(&Browser(), &WebBrowser::DocumentCall);
    Item("miGotoHadith").trigger();
    EXPECT_EQ(Tree().SelectedPosition(), BookNodePosition(3));
    EXPECT_EQ(SelectedText(Browser()), QStringLiteral("003 : 001"));
    EXPECT_TRUE(Form->State().ShowLoadingNotice) << "the loading notice is back on";
    QStringList sequence;
    for (const QList<QVariant>& call : calls)
        sequence << call.at(0).toString();
    EXPECT_EQ(sequence.count(QStringLiteral("WriteDocument")), 1);
    EXPECT_EQ(sequence.count(QStringLiteral("SetBodyInnerHtml")), 0) << "no loading notice during a goto";

    // The same book again: the page is not written again, the key is selected again.
    RunScriptAndWait(Browser(), QStringLiteral("window.getSelection().removeAllRanges()"));
    calls.clear();
    // The answer made above is still in scope, so this second goto is answered the same way. That
    // is why DialogsShown ends at 2.
    Button("GotoBtn").click();
    EXPECT_EQ(SelectedText(Browser()), QStringLiteral("003 : 001"));
    for (const QList<QVariant>& call : calls)
        EXPECT_NE(call.at(0).toString(), QStringLiteral("WriteDocument"));
    EXPECT_EQ(DialogsShown, 2);
}

TEST_F(Commands, GotoCancelledOrRefusedChangesNothing) {
    InstallExtras();
    OpenQuick();
    {
        // Leaving the block ends this answer before the next one is set up.
        const auto cancel = Type("1:2", false);
        Item("miGotoHadith").trigger();
    }
    {
        // A hadith that does not exist keeps the dialog open; the user then cancels.
        const auto refused = Answer(
            [](TCommonDlg& dialog) {
                dialog.EditBox().setText("1:9");
                // Pressing OK on a hadith that does not exist leaves the dialog open with an empty
                // reference. Answer's own CloseBtn click, made after fill returns, then cancels
                // the dialog.
                dialog.findChild<QPushButton*>("OKBtn")->click();
                EXPECT_TRUE(dialog.GetReference().empty());
            },
            false);
        Item("miGotoHadith").trigger();
    }
    // The tree stays at position 0, where it was when the window opened.
    EXPECT_EQ(Tree().SelectedPosition(), 0);
    EXPECT_TRUE(Messages.Take().empty());
}

TEST_F(Commands, BookmarksAreAddedFollowedDeletedAndKeptPerCollectionAcrossRestarts) {
    InstallFiqh();
    InstallExtras();
    // Slot 1 is left empty on purpose to show that gaps are closed up when the Extras bookmarks
    // are listed later.
    StoreBookmarks(Extras, {"", "003 : 001", "001 : 002"});
    OpenQuick();
    EXPECT_TRUE(VisibleBookmarkCaptions().isEmpty()) << "Fiqh-us-Sunnah opens first, without bookmarks";
    EXPECT_FALSE(Item("DeleteBookmarks").isEnabled());
    EXPECT_FALSE(Item("N3").isVisible());
    {
        // "1:001" is stored as "001 : 001" and captioned "Book 001 ... Hadith  001", with two
        // spaces before the hadith number.
        const auto add = Type("1:001");
        Item("AddNewBookmark").trigger();
    }
    EXPECT_EQ(VisibleBookmarkCaptions(), QStringList{"Book 001 ... Hadith  001"});
    EXPECT_TRUE(Item("DeleteBookmarks").isEnabled());
    EXPECT_TRUE(Item("N3").isVisible());
    EXPECT_EQ(StoredBookmark(FiqhUsSunnah, 1), "001 : 001");

    {
        // "1 : 001" names the same hadith as "1:001", so the add is refused with a single
        // Information message.
        const auto duplicate = Type("1 : 001");
        Item("AddNewBookmark").trigger();
    }
    const auto shown = Messages.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], std::make_pair(MessageIcon::Information,
                                       "Unable to add bookmark. Bookmark is already present."s));

    // Another collection shows its own bookmarks, gaps closed up.
    {
        const auto choose = Answer([](TCommonDlg& dialog) { dialog.ComboBox().setCurrentText("Extras"); });
        Item("miSelectPlugIn").trigger();
    }
    // Slot 1 was empty, so the captions come from slots 2 and 3, in that order.
    EXPECT_EQ(VisibleBookmarkCaptions(),
              (QStringList{"Book 003 ... Hadith  001", "Book 001 ... Hadith  002"}));

    // Following a bookmark goes to its hadith.
    Form->findChild<QAction*>("B1")->trigger();
    EXPECT_EQ(Tree().SelectedPosition(), BookNodePosition(1));
    EXPECT_EQ(SelectedText(Browser()), QStringLiteral("001 : 002"));

    // Deleting the first rewrites all twenty values.
    {
        // The combo lists the captions in menu order; choosing index 0 deletes "Book 003 ...
        // Hadith  001".
        const auto pick = Answer([](TCommonDlg& dialog) {
            EXPECT_EQ(dialog.ComboBox().count(), 2);
            EXPECT_EQ(dialog.ComboBox().itemText(0), QStringLiteral("Book 003 ... Hadith  001"));
            dialog.ComboBox().setCurrentIndex(0);
        });
        Item("DeleteBookmarks").trigger();
    }
    EXPECT_EQ(VisibleBookmarkCaptions(), QStringList{"Book 001 ... Hadith  002"});
    // The remaining bookmark moves up to slot 1, and every slot from 2 to MaximumBookmarks is
    // written back as empty.
    EXPECT_EQ(StoredBookmark(Extras, 1), "001 : 002");
    for (int slot = 2; slot <= MaximumBookmarks; ++slot)
        EXPECT_EQ(StoredBookmark(Extras, slot), "") << slot;

    // A new window reads them back: Fiqh-us-Sunnah's first, then Extras' after a switch.
    Form.reset();
    OpenQuick();
    EXPECT_EQ(VisibleBookmarkCaptions(), QStringList{"Book 001 ... Hadith  001"});
    {
        const auto choose = Answer([](TCommonDlg& dialog) { dialog.ComboBox().setCurrentText("Extras"); });
        // The toolbar's PluginBtn opens the same collection chooser as miSelectPlugIn.
        Button("PluginBtn").click();
    }
    EXPECT_EQ(VisibleBookmarkCaptions(), QStringList{"Book 001 ... Hadith  002"});
    EXPECT_TRUE(Messages.Take().empty());
}

TEST_F(Commands, TheTwentyFirstBookmarkIsRefused) {
    InstallExtras();
    std::vector<std::string> twenty;
    // Twenty distinct keys, "001 : 101" through "001 : 120", so the next add cannot be refused as
    // a duplicate.
    for (int i = 1; i <= MaximumBookmarks; ++i)
        twenty.push_back("001 : " + std::to_string(100 + i));
    StoreBookmarks(Extras, twenty);
    OpenQuick();
    EXPECT_EQ(VisibleBookmarkCaptions().size(), MaximumBookmarks);
    const auto add = Type("1:1");
    Item("AddNewBookmark").trigger();
    const auto shown = Messages.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], std::make_pair(MessageIcon::Information,
                                       "Unable to add bookmark. A maximum of 20 bookmarks are allowed."s));
    // Slot 1 keeps its old value, which shows the refused add wrote nothing.
    EXPECT_EQ(StoredBookmark(Extras, 1), "001 : 101");
}

TEST_F(Commands, AFailedBookmarkWriteIsReportedAndChangesNothing) {
    InstallExtras();
    OpenQuick();
    const std::filesystem::path hive = RegistryFolder.Path() / "HKEY_LOCAL_MACHINE.ini";
    // Appending a line with no '=' to the hive makes the next bookmark write fail. The file's
    // contents are captured afterwards so the test can check the failed write left them untouched.
    std::ofstream(hive, std::ios::app) << "this line has no equals sign\n";
    const std::string before = testing::ReadWholeFile(hive.string());
    const auto add = Type("1:1");
    Item("AddNewBookmark").trigger();
    const auto shown = Messages.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, MessageIcon::Error);
    EXPECT_NE(shown[0].second.find("HKEY_LOCAL_MACHINE.ini"), std::string::npos) << shown[0].second;
    // The in-memory bookmark list is not updated either, so the menu and the file stay in
    // agreement.
    EXPECT_TRUE(Form->State().BookmarkList.empty());
    EXPECT_TRUE(VisibleBookmarkCaptions().isEmpty());
    EXPECT_EQ(testing::ReadWholeFile(hive.string()), before);
    EXPECT_TRUE(Form->isVisible()) << "the program goes on";
}

TEST_F(Commands, SwitchingCollectionFollowsWithCaptionTreeAndTheExtrasMarkerRule) {
    InstallFiqh();
    InstallExtras();
    OpenQuick();
    // Set directly rather than through the marker command, so only the collection switch can clear
    // it.
    Form->State().MarkerText = "COLOR";
    {
        const auto choose = Answer([](TCommonDlg& dialog) {
            QStringList names;
            for (int i = 0; i < dialog.ComboBox().count(); ++i)
                names << dialog.ComboBox().itemText(i);
            EXPECT_EQ(names, (QStringList{"Fiqh-us-Sunnah", "Extras"}));
            EXPECT_EQ(dialog.ComboBox().currentText(), QStringLiteral("Fiqh-us-Sunnah"));
            dialog.ComboBox().setCurrentText("Extras");
        });
        Item("miSelectPlugIn").trigger();
    }
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Mirtovan - Extras"));
    EXPECT_EQ(Form->State().Collection, Extras);
    EXPECT_EQ(Tree().NodeCount(), 5);
    // Position 1 is the collection node, so the switch selects that node rather than a book.
    EXPECT_EQ(Tree().SelectedPosition(), 1) << "the collection node is selected";
    EXPECT_EQ(Form->State().MarkerText, "") << "Extras refuses COLOR";

    // Choosing the open collection again, or cancelling, changes nothing.
    Form->State().MarkerText = "COLORS";
    {
        const auto same = Answer([](TCommonDlg&) {});
        Item("miSelectPlugIn").trigger();
        const auto cancel = Answer([](TCommonDlg&) {}, false);
        Item("miSelectPlugIn").trigger();
    }
    EXPECT_EQ(Form->State().Collection, Extras);
    EXPECT_EQ(Form->State().MarkerText, "COLORS");
}

TEST_F(Commands, MarkerRedrawsTheShownBookOnlyWhenItChanges) {
    InstallExtras();
    OpenQuick();
    ASSERT_TRUE(WaitForPage());
    ShowBook(1);
    QSignalSpy loads(&Browser(), &WebBrowser::NavigateComplete);
    {
        // " bold " is trimmed and upper-cased, so the stored marker becomes "BOLD".
        const auto mark = Type(" bold ");
        // Cleared right before the trigger so that only the reload caused by the new marker is
        // awaited.
        loads.clear();
        Item("miTextMarker").trigger();
        ASSERT_TRUE(WaitForLoad(loads));
    }
    EXPECT_EQ(Form->State().MarkerText, "BOLD");
    // Checks the raw markup as written into the document, tags as the code emits them; the next
    // check reads the rendered page.
    EXPECT_NE(Browser().DocumentText().find("<b><font color=\"red\">BOLD</b></font>"), std::string::npos);
    EXPECT_EQ(RunScript(Browser(), QStringLiteral("document.querySelector('font[color=red]').innerText")),
              QStringLiteral("BOLD"));

    QSignalSpy calls(&Browser(), &WebBrowser::DocumentCall);
    {
        // "Bold" upper-cases to the current "BOLD", so the marker does not change and the book is
        // not redrawn.
        const auto same = Type("Bold");
        Item("miTextMarker").trigger();
        const auto cancel = Type("other", false);
        Item("miTextMarker").trigger();
    }
    // Gives any late document call 100 ms to arrive before the count of zero is trusted.
    QTest::qWait(100);
    EXPECT_EQ(calls.count(), 0) << "an unchanged or cancelled marker draws nothing";
    EXPECT_EQ(Form->State().MarkerText, "BOLD");
}

TEST_F(Commands, ExportWritesTheBookToThePrivateFileAndOpensIt) {
    InstallExtras();
    DesktopStandIns desktop;
    TemporaryDirectory runtime;
    // The export location is derived from XDG_RUNTIME_DIR, so pointing it at a temporary directory
    // keeps the test's files apart.
    const testing::ScopedEnvironmentVariable runtimeDir("XDG_RUNTIME_DIR", runtime.Path().string());
    // A link planted where the export goes must be replaced, not written through.
    const std::string victim = runtime.Write("victim.txt", "keep me");
    std::filesystem::create_directory(runtime.Path() / "mirtovan");
    std::filesystem::permissions(runtime.Path() / "mirtovan", std::filesystem::perms::owner_all);
    // Plants a symlink at the export path inside an owner-only directory; the victim file must
    // keep "keep me" afterwards.
    std::filesystem::create_symlink(victim, runtime.Path() / "mirtovan" / "Untitled.txt");

    OpenQuick();
    Tree().SelectNode(BookNodePosition(1));
    // Selecting a book enables miExport, but not at once, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Item("miExport").isEnabled(); }));
    Item("miExport").trigger();
    const std::string file = (runtime.Path() / "mirtovan" / "Untitled.txt").string();
    // The opener receives the file path followed by a NUL terminator.
    EXPECT_EQ(desktop.AwaitArguments(), file + '\0');
    EXPECT_EQ(testing::ReadWholeFile(victim), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    const std::string text = testing::ReadWholeFile(file);
    // The first 68 characters are 66 asterisks followed by "\r\n"; every line of the file ends in
    // CRLF.
    EXPECT_EQ(text.substr(0, 68), std::string(66, '*') + "\r\n");
    EXPECT_NE(text.find("Mirtovan : Extras.\r\n"), std::string::npos);
    EXPECT_NE(text.find("Hadith Number 001 : The Authority Of Abu Huraira\r\n"), std::string::npos);
    EXPECT_NE(text.find("Total Hadiths : 2.\r\nGenerated By : Mirtovan Version 1.0\r\nDate : "),
              std::string::npos);
    EXPECT_EQ(ShownNotice(),
              QString::fromStdString("Book exported to " + file + " and opened in the text editor."));
    EXPECT_TRUE(Messages.Take().empty());

    // Written but not opened, for want of a program for text files (the opener fails) or of the opener
    // itself: the notice says so, and where the book is.
    desktop.ExitCode.Set("3");
    Item("miExport").trigger();
    EXPECT_EQ(ShownNotice(),
              QString::fromStdString("Book exported to " + file + "; no program could open it."));
    desktop.Path.Set(TemporaryDirectory().Path().string());
    Item("miExport").trigger();
    EXPECT_EQ(ShownNotice(),
              QString::fromStdString("Book exported to " + file + "; no program could open it."));
    EXPECT_TRUE(Messages.Take().empty());
}

TEST_F(Commands, EmailHandsTheHadithToTheComposerOrReportsThatThereIsNone) {
    InstallExtras();
    DesktopStandIns desktop;
    OpenQuick();
    {
        const auto mail = Type("1:1");
        Item("miEmailHadith").trigger();
    }
    std::string expectedMail;
    // The expected mail text is taken from the same library the window reads, not written out by
    // hand.
    ASSERT_TRUE(FindHadith(Form->State().Library(), Extras, "001 : 001", &expectedMail));
    const MailMessage expected = HadithMailMessage(expectedMail);
    EXPECT_EQ(expected.Subject, "Mirtovan : Extras.");
    EXPECT_EQ(desktop.Arguments(),
              "--utf8\0--subject\0"s + expected.Subject + '\0' + "--body\0"s + DesktopStandIns::AsComposerGetsIt(expected.Body) + '\0');
    EXPECT_NE(expected.Body.find("The Authority Of Abu Huraira : First &amp; <b>bold</b> text."),
              std::string::npos)
        << expected.Body;
    EXPECT_EQ(ShownNotice(), QStringLiteral("Hadith handed to the mail program."));
    EXPECT_TRUE(Messages.Take().empty());

    // Hides the notice from the first mail so that the empty ShownNotice below proves the failure
    // showed no new notice.
    Form->findChild<QLabel*>(QStringLiteral("Toast"))->hide();
    // With no composer found, the error reports Ref (-1).
    desktop.Path.Set(TemporaryDirectory().Path().string());
    {
        const auto mail = Type("1:2");
        Item("miEmailHadith").trigger();
    }
    const auto shown = Messages.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], std::make_pair(MessageIcon::Error, "Unable to send hadith email. Ref (-1)."s));
    EXPECT_EQ(ShownNotice(), QString()) << "a failure is reported once, in its box";
}

// A composer that stays open: the window waits for it as under a modal dialog, painting and running its
// timers while its input is blocked (a key that would open a second Email dialog does nothing, then or
// afterwards), and reports the result as before once the composer ends.
TEST_F(Commands, EmailWaitsForAComposerThatStaysOpenWithTheWindowPaintingAndItsInputBlocked) {
    InstallExtras();
    DesktopStandIns desktop;
    // This composer stays running until Release is called; its exit code of 3 is reported once it
    // ends.
    desktop.Install("xdg-email", DesktopStandIns::StayingOpenScript);
    desktop.ExitCode.Set("3");
    OpenQuick();
    // The window must be active for the F8 key click below to reach it.
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));

    EventCounter paints(*Form, QEvent::Paint);
    int paintsBefore = -1;
    bool blockedWhileOpen = false;
    QTimer driver;
    // Runs on the loop that waits for the composer. The first tick after the composer has its
    // arguments records whether a modal widget is active, presses F8, snapshots the paint count
    // and asks for a repaint. A later tick that sees a new paint releases the composer.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (desktop.Arguments().empty())
            return; // the composer has not started yet
        if (paintsBefore < 0) {
            blockedWhileOpen = QApplication::activeModalWidget() != nullptr;
            QTest::keyClick(Form->windowHandle(), Qt::Key_F8);
            paintsBefore = paints.Count;
            Form->update();
        } else if (paints.Count > paintsBefore) {
            desktop.Release();
            driver.stop();
        }
    });
    // Polls every 10 ms until a new paint has been seen.
    driver.start(10);
    {
        const auto mail = Type("1:1");
        // The trigger does not return until the composer ends, so the timer has to do all its work
        // while it waits.
        Item("miEmailHadith").trigger();
    }
    driver.stop();
    EXPECT_TRUE(blockedWhileOpen);
    EXPECT_GT(paints.Count, paintsBefore) << "the window painted while the composer was open";
    EXPECT_TRUE(desktop.Arguments().starts_with("--utf8\0--subject\0Mirtovan : Extras.\0"s));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const auto shown = Messages.Take();
    ASSERT_EQ(shown.size(), 1u);
    // The composer's exit code of 3 appears as Ref (3).
    EXPECT_EQ(shown[0], std::make_pair(MessageIcon::Error, "Unable to send hadith email. Ref (3)."s));
    // Waits 100 ms so that any dialog a queued F8 might open would have appeared before
    // DialogsShown is checked.
    QTest::qWait(100);
    EXPECT_EQ(DialogsShown, 1) << "the key given while the composer was open opened nothing";
}

TEST_F(Commands, HelpAndWebOpenThroughTheDesktopAndExitClosesTheWindow) {
    InstallExtras();
    Install.Write("Help.html", "<html><body><h1>Mirtovan Help</h1><p>Licence: GPL-3.0-or-later</p></body></html>");
    DesktopStandIns desktop;
    OpenQuick();
    TInformationDlg information;
    // Gives the window an information view to fall back on when the help cannot be opened in a
    // browser.
    Form->SetInformationDialog(&information);
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    QTest::keyClick(Form.get(), Qt::Key_F1);
    EXPECT_EQ(desktop.AwaitArguments(), ApplicationPath() + "Help.html" + '\0');
    // Removing the file makes the next AwaitArguments wait for a fresh call instead of returning
    // the help's arguments again.
    std::filesystem::remove(desktop.ArgumentsFile);
    Item("miCheckForUpdates").trigger();
    EXPECT_EQ(desktop.AwaitArguments(), "https://www.velkarin.example/\0"s);

    // No web browser opens the help (the opener fails): it shows in the reader's own view.
    desktop.ExitCode.Set("3");
    QString shownCaption;
    std::string shownPage;
    {
        // Answered directly rather than through Answer, because the fallback view is not a
        // TCommonDlg. The caption and page are read while the dialog is open, then it is rejected.
        const ScopedModalAnswer read([&](QDialog& opened) {
            shownCaption = opened.windowTitle();
            shownPage = information.Browser().DocumentText();
            return QDialog::Rejected;
        });
        QTest::keyClick(Form.get(), Qt::Key_F1);
    }
    EXPECT_EQ(shownCaption, QStringLiteral("Help"));
    EXPECT_NE(shownPage.find("<h1>Mirtovan Help</h1>"), std::string::npos) << shownPage;
    // Nor is there a help document to show: the notice says so.
    std::filesystem::remove(Install.Path() / "Help.html");
    QTest::keyClick(Form.get(), Qt::Key_F1);
    EXPECT_EQ(ShownNotice(), QString::fromStdString("The help document " + ApplicationPath() +
                                                    "Help.html cannot be read."));
    EXPECT_TRUE(Messages.Take().empty());

    // Ctrl+Q, like File > Exit, closes the window.
    QTest::keyClick(Form.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(Commands, AboutShowsTheBoxWithItsOneButton) {
    OpenQuick();
    const auto about = Answer([](TCommonDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About"));
        // The fill only checks the box; Answer then clicks OKBtn anyway, even though it is hidden.
        EXPECT_FALSE(dialog.findChild<QPushButton*>("OKBtn")->isVisibleTo(&dialog));
    });
    Item("miAbout").trigger();
    EXPECT_EQ(DialogsShown, 1);
}

TEST_F(Commands, CopyHadithPutsTheCitationAndTextOnTheClipboardAsPlainTextAndHtml) {
    InstallExtras();
    OpenQuick();
    // Clearing first ensures the MIME data read below comes from this copy.
    QApplication::clipboard()->clear();
    {
        const auto copy = Answer([](TCommonDlg& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Copy Hadith"));
            dialog.EditBox().setText("1:1");
        });
        Item("miCopyHadith").trigger();
    }
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // Book 1 is index 0 in BookTitle, and the title is converted from Windows-1252.
    const QString reference =
        QStringLiteral("Book ") + FromWindows1252(BookTitle(Extras, 0)) + QStringLiteral(". Hadith 001.");
    // The plain text is the citation, then the reference, then the hadith body, with the body's
    // HTML left as it is.
    EXPECT_EQ(copied->text(), "Extras, Book 1, Hadith 1\n" + reference +
                                  "\nThe Authority Of Abu Huraira : First &amp; <b>bold</b> text.");
    EXPECT_EQ(copied->html(), "<p><b>Extras, Book 1, Hadith 1</b></p><p>" + reference +
                                  "</p>The Authority Of Abu Huraira : First &amp; <b>bold</b> text.");
    EXPECT_EQ(ShownNotice(), QStringLiteral("Extras, Book 1, Hadith 1 copied."));
    // The notice goes by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownNotice().isEmpty(); }, 10000));
    {
        const auto cancel = Type("1:2", false);
        Item("miCopyHadith").trigger();
    }
    // Compared with the text from the first copy, which shows the cancelled copy did not replace
    // the clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), copied->text()) << "a cancelled copy leaves the clipboard";
}

TEST_F(Commands, ZoomStepsWithItsKeysReachesTheInformationViewAndIsKeptAcrossRestarts) {
    InstallExtras();
    OpenQuick();
    TInformationDlg dialog;
    Form->SetInformationDialog(&dialog);
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    // Two zoom-in steps, by Ctrl+Plus and by Ctrl+=, take the zoom from 100 to 125. One zoom-out
    // then gives 110, so the steps are not all the same size.
    QTest::keyClick(Form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(Form.get(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(Browser().ZoomPercentage(), 125);
    EXPECT_EQ(dialog.Browser().ZoomPercentage(), 125);
    Item("miZoomOut").trigger();
    EXPECT_EQ(Browser().ZoomPercentage(), 110);
    // A zoom of 110 percent corresponds to a zoom factor of 1.1.
    EXPECT_DOUBLE_EQ(Browser().zoomFactor(), 1.1);

    // A page shown later keeps the magnification.
    QSignalSpy loads(&Browser(), &WebBrowser::NavigateComplete);
    Tree().SelectNode(BookNodePosition(1));
    ASSERT_TRUE(WaitForLoad(loads));
    EXPECT_DOUBLE_EQ(Browser().zoomFactor(), 1.1);

    Form.reset();
    OpenQuick();
    EXPECT_EQ(Browser().ZoomPercentage(), 110) << "remembered in the user's settings";
    // Twenty steps are more than enough to reach the top of the range; the zoom stops at 300.
    for (int i = 0; i < 20; ++i)
        Item("miZoomIn").trigger();
    EXPECT_EQ(Browser().ZoomPercentage(), 300);
    Item("miActualSize").trigger();
    EXPECT_EQ(Browser().ZoomPercentage(), 100);
    EXPECT_TRUE(Messages.Take().empty());
}

TEST_F(Commands, FindInPageFindsAndCountsTheMatchesAndEscClosesIt) {
    InstallExtras();
    OpenQuick();
    ASSERT_TRUE(WaitForPage());
    ShowBook(1);
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));

    // The find bar starts hidden; Ctrl+F shows it and gives the focus to FindText.
    auto& bar = Child("FindBar");
    auto& text = *Form->findChild<QLineEdit*>(QStringLiteral("FindText"));
    const auto count = [&] { return Form->findChild<QLabel*>(QStringLiteral("FindCount"))->text(); };
    EXPECT_FALSE(bar.isVisible());
    QTest::keyClick(Form.get(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(bar.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &text);

    // "TEXT" occurs twice in book 1. Return moves to the next match and Shift+Return to the
    // previous one, and each count is awaited because the search answers asynchronously.
    QTest::keyClicks(&text, "TEXT");
    EXPECT_TRUE(QTest::qWaitFor([&] { return count() == QStringLiteral("1 of 2"); }, 10000))
        << count().toStdString();
    QTest::keyClick(&text, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return count() == QStringLiteral("2 of 2"); }, 10000))
        << count().toStdString();
    QTest::keyClick(&text, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return count() == QStringLiteral("1 of 2"); }, 10000))
        << count().toStdString();
    text.setText(QStringLiteral("nowhere"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return count() == QStringLiteral("No matches"); }, 10000));

    // Esc is sent to the find field, so it closes only the find bar, not the window.
    QTest::keyClick(&text, Qt::Key_Escape);
    EXPECT_FALSE(bar.isVisible());
    EXPECT_TRUE(Form->isVisible()) << "Esc closes the bar, nothing else";
    // F3 is kept by miFind for searching the collection; it is not taken over by the in-page find.
    EXPECT_EQ(Item("miFind").shortcut(), QKeySequence(Qt::Key_F3)) << "F3 stays the collection search";
    EXPECT_TRUE(Messages.Take().empty());
}

} // namespace
} // namespace mirtovan
