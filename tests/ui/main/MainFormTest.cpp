// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/ReaderInstall.h"

#include "support/HiveFileEdit.h"
#include "ui/browser/BrowserWait.h"
#include "ui/browser/InformationDlg.h"
#include "ui/widgets/ModalDialog.h"

#include "data/ProductInfo.h"
#include "platform/ResourceDllWriter.h"
#include "platform/registry/TAMReg.h"
#include "reading/NavigationTree.h"
#include "reading/PageComposer.h"
#include "support/MessageRecorder.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"
#include "ui/browser/WebBrowser.h"
#include "ui/main/BookTree.h"
#include "ui/widgets/MenuPainter.h"
#include "ui/widgets/PanelSplitter.h"
#include "ui/widgets/SkinnedButton.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QWebEnginePage>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace mirtovan {
namespace {

using testing::ReaderInstall;

// Both databases are written before Open, yet the form settles on the Fiqh collection, so the
// caption, State().Collection and the expanded node at position 1 all belong to it rather than to
// Extras.
TEST_F(ReaderInstall, FiqhAndExtrasInstalledOpensFiqhFirst) {
    InstallFiqh();
    InstallExtras();
    TMainForm& form = Open();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Mirtovan - Fiqh-us-Sunnah"));
    EXPECT_EQ(form.State().Collection, FiqhUsSunnah);
    EXPECT_NE(form.State().Library(), 0u);
    EXPECT_EQ(form.State().ApplicationPath, ApplicationPath());
    // Checks every collection id: only the two installed ids may be available, and the streamed id
    // names the one that fails.
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id)
        EXPECT_EQ(form.State().LibraryAvailable[id], id == FiqhUsSunnah || id == Extras) << id;
    // ApplicationPath ends in a slash, so the library path is the install folder with the file
    // name appended directly.
    EXPECT_EQ(form.State().LibraryPath[Extras], ApplicationPath() + "Extras32.dll");
    // ASSERT rather than EXPECT, because NodeAt(1) below would dereference a missing node if the
    // tree were shorter.
    ASSERT_EQ(Tree().NodeCount(), 2 + 79);
    EXPECT_EQ(Tree().NodeAt(1)->text(0), QStringLiteral("Hadith : Fiqh-us-Sunnah"));
    EXPECT_EQ(Tree().SelectedPosition(), 0) << "the home node is selected at creation";
    // Position 0 is selected, yet the collection node at position 1 is already expanded.
    EXPECT_TRUE(Tree().NodeAt(1)->isExpanded());
    // Take drains the recorded message boxes, so an empty result means no box was shown while
    // opening.
    EXPECT_TRUE(Messages.Take().empty());
}

TEST_F(ReaderInstall, FailedCreationShowsTheMessageAndTheWindowStillOpens) {
    InstallExtras();
    // Replaces the Path value that SetUp wrote with a byte-array value, so the install path cannot
    // be read and creation fails.
    testing::SetRawHiveValue(RegistryFolder.Path() / "HKEY_LOCAL_MACHINE.ini", "Path", "@ByteArray(abc)");

    TMainForm& form = Open();
    // Each recorded message is a pair of icon and text.
    const auto shown = Messages.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, MessageIcon::Error);
    EXPECT_EQ(shown[0].second, "Failed to initialize application. Please re-start the application.");
    // The error does not stop the window from showing; it keeps the bare caption that it also
    // shows with no collection.
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Mirtovan."));
    EXPECT_EQ(Tree().NodeCount(), 0) << "the tree is never built";
}

// Extras alone has three book resources (ex1 to ex3) plus its information resource, giving five
// nodes: Home, the collection tagged Hadith~0, and one node per book tagged Hadith~1 to Hadith~3.
TEST_F(ReaderInstall, ExtrasTreeHasFiveTaggedNodesWithPictures) {
    InstallExtras();
    TMainForm& form = Open();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Mirtovan - Extras"));
    EXPECT_EQ(Tags(), (std::vector<std::string>{"Home", "Hadith~0", "Hadith~1", "Hadith~2", "Hadith~3"}));
    EXPECT_EQ(Tree().NodeAt(0)->text(0), QStringLiteral("Velkarin Solutions"));
    // Book nodes hang under the collection node rather than beside it.
    EXPECT_EQ(Tree().NodeAt(2)->parent(), Tree().NodeAt(1));
    // Every node, home included, carries an icon.
    for (int position = 0; position < 5; ++position)
        EXPECT_FALSE(Tree().NodeAt(position)->icon(0).isNull()) << position;
}

// With no database the tree holds the home node only and nothing is selected, so Forward and Back
// have no position to move from and the selection stays at -1.
TEST_F(ReaderInstall, NoCollectionKeepsTheCaptionAndShowsTheHomeNodeOnly) {
    TMainForm& form = Open();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Mirtovan."));
    EXPECT_EQ(form.State().Collection, NoCollectionId);
    EXPECT_EQ(Tags(), std::vector<std::string>{"Home"});
    EXPECT_EQ(Tree().SelectedPosition(), -1);
    Button("ForwardBtn").click();
    Button("BackBtn").click();
    EXPECT_EQ(Tree().SelectedPosition(), -1);
}

// Moving between home, collection and book pages must reuse the same renderer process.
TEST_F(ReaderInstall, HomeBookAndCollectionPagesShareOneRendererProcess) {
    InstallExtras();
    Open();
    // The spy must exist before the first page finishes loading, or WaitForLoad below times out.
    QSignalSpy loads(&Browser(), &WebBrowser::NavigateComplete);
    ASSERT_TRUE(WaitForLoad(loads)) << "the home page loads at start";
    // The home page's process id is the reference every later page is compared against.
    const qint64 process = Browser().page()->renderProcessPid();
    ASSERT_GT(process, 0);
    // The order mixes book nodes, the home node (0) and the collection node (1), so each kind of
    // page follows each other kind at least once.
    for (const int position : {BookNodePosition(1), 0, BookNodePosition(2), 1, 0}) {
        // Clearing makes WaitForLoad wait for this selection's load rather than count earlier
        // ones.
        loads.clear();
        Tree().SelectNode(position);
        ASSERT_TRUE(WaitForLoad(loads)) << "node " << position;
        EXPECT_EQ(Browser().page()->renderProcessPid(), process) << "node " << position;
    }
}

TEST_F(ReaderInstall, SelectingABookWritesTheComposedPageAndEnablesExportAndInformation) {
    InstallExtras();
    Open();
    QSignalSpy loads(&Browser(), &WebBrowser::NavigateComplete);
    ASSERT_TRUE(WaitForLoad(loads)) << "the home page loads at start";
    // On the home node neither Export nor Information has anything to act on.
    EXPECT_FALSE(Item("miExport").isEnabled());
    EXPECT_FALSE(Item("miInformation").isEnabled());

    QSignalSpy calls(&Browser(), &WebBrowser::DocumentCall);
    loads.clear();
    Tree().SelectNode(BookNodePosition(1));
    ASSERT_TRUE(WaitForLoad(loads));
    const std::string path = ApplicationPath();
    // Traced from ExtrasBook1: the header for Extras book index 0, a blank line, then one table
    // per record and the closing tags. "001|A|001|Abu Huraira|..." becomes "001 : 001 : The
    // Authority Of Abu Huraira" with body class f1. "001|x|002|Aisha|..." becomes "001 : 002 :
    // Narrated By Aisha" with class f4. The body text is copied as HTML, so &amp; and <b> stay as
    // written.
    const std::string expected =
        BuildPageHeader(path, Extras, 0) + "\r\n\r\n" +
        "<table class=\"t1\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"3%\"><img border=\"0\" "
        "alt=\"Hadith Number 001.\" src=\"res://" +
        path +
        "QorvRes32.dll/marker_off_gif\"></td>"
        "<td width=\"97%\"><font class=\"g1\">001 : 001 : The Authority Of Abu Huraira</font></td>"
        "</tr><tr><td width=\"3%\"><br>&nbsp;</td><td width=\"97%\"><font class=\"f1\">First &amp; "
        "<b>bold</b> "
        "text.<br>&nbsp;</font></td></tr></table><br><hr size=\"1\" color=\"#E0F0F0\">\r\n"
        "<table class=\"t1\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"3%\"><img border=\"0\" "
        "alt=\"Hadith Number 002.\" src=\"res://" +
        path +
        "QorvRes32.dll/marker_off_gif\"></td>"
        "<td width=\"97%\"><font class=\"g1\">001 : 002 : Narrated By Aisha</font></td>"
        "</tr><tr><td width=\"3%\"><br>&nbsp;</td><td width=\"97%\"><font class=\"f4\">Second "
        "text.<br>&nbsp;</font></td></tr></table><br><hr size=\"1\" color=\"#E0F0F0\">\r\n"
        "</BODY></HTML>\r\n";
    // DocumentText is the exact text that was written; the script checks that follow look at what
    // the engine rendered from it.
    EXPECT_EQ(Browser().DocumentText(), expected);
    // In rendered text &amp; has become & and the <b> tags are gone, so the first record reads
    // "First & bold text.".
    const QString text = RunScript(Browser(), QStringLiteral("document.body.innerText"));
    EXPECT_TRUE(text.contains(QStringLiteral("001 : 001 : The Authority Of Abu Huraira")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("First & bold text."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Second text."))) << text.toStdString();
    // One g1 font per record, two records in the book.
    EXPECT_EQ(RunScript(Browser(), QStringLiteral("document.querySelectorAll('font.g1').length.toString()")),
              QStringLiteral("2"));
    // Selection cleared, loading notice, then one write of the whole page.
    QStringList sequence;
    // Keeps only each call's name, in the order the calls arrived.
    for (const QList<QVariant>& call : calls)
        sequence << call.at(0).toString();
    EXPECT_EQ(sequence, (QStringList{QStringLiteral("ClearSelection"), QStringLiteral("SetBodyInnerHtml"),
                                     QStringLiteral("WriteDocument")}));
    EXPECT_TRUE(Item("miExport").isEnabled());
    EXPECT_TRUE(Item("miInformation").isEnabled());

    loads.clear();
    // The collection node shows its own resource page: Export goes off because there is no book
    // text to export, while Information stays on.
    Tree().SelectNode(1);
    ASSERT_TRUE(WaitForLoad(loads));
    EXPECT_FALSE(Item("miExport").isEnabled()) << "the collection node disables Export";
    EXPECT_TRUE(Item("miInformation").isEnabled());
    // The address is the res: form of the extraspage resource written into the resource library in
    // SetUp.
    EXPECT_EQ(Browser().url().toString().toStdString(), ResAddress(path, "extraspage"));
    EXPECT_TRUE(RunScript(Browser(), QStringLiteral("document.body.innerText")).contains("Extras page"));

    Button("HomeBtn").click();
    ASSERT_TRUE(WaitForLoad(loads, 2));
    EXPECT_FALSE(Item("miExport").isEnabled());
    EXPECT_FALSE(Item("miInformation").isEnabled());
    // The whole walk through book, collection and home pages raised no message box.
    EXPECT_TRUE(Messages.Take().empty());
}

// With the notice turned off the page is written without first setting the body to a loading
// notice.
TEST_F(ReaderInstall, WithoutLoadingNoticeThePageIsWrittenStraightAway) {
    InstallExtras();
    TMainForm& form = Open();
    // Set after Open, so the change only affects pages selected from here on.
    form.State().ShowLoadingNotice = false;
    QSignalSpy calls(&Browser(), &WebBrowser::DocumentCall);
    Tree().SelectNode(BookNodePosition(3));
    // No NavigateComplete spy is used here, so the wait is for any written document text, up to 10
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Browser().DocumentText().empty(); }, 10000));
    for (const QList<QVariant>& call : calls)
        EXPECT_NE(call.at(0).toString(), QStringLiteral("SetBodyInnerHtml"));
}

// InstallExtras(false) leaves out the ex2 resource, so book 2's page cannot be loaded.
TEST_F(ReaderInstall, MissingBookPageShowsTheLoadersMessageAndTheHeaderBandOnly) {
    InstallExtras(false);
    Open();
    QSignalSpy loads(&Browser(), &WebBrowser::NavigateComplete);
    Tree().SelectNode(BookNodePosition(2));
    // The document is still written even though loading failed, so its appearance marks the end of
    // the attempt.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Browser().DocumentText().empty(); }, 10000));
    const auto shown = Messages.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, MessageIcon::Error);
    EXPECT_EQ(shown[0].second, "Unable to load selected page. Please re-select the item again.");
    EXPECT_EQ(Browser().DocumentText(),
              BuildPageHeader(ApplicationPath(), Extras, 1) + "\r\n\r\n</BODY></HTML>\r\n");
}

// Back and Forward step through the tree's positions 0 to 4 in order and clamp at both ends.
TEST_F(ReaderInstall, BackAndForwardWalkTheFullOrderAndStopAtTheEnds) {
    InstallExtras();
    Open();
    Button("BackBtn").click();
    EXPECT_EQ(Tree().SelectedPosition(), 0) << "Back on the home node changes nothing";
    // Forward from home visits the collection (1) and then books 2 to 4, passing from the
    // collection into its children.
    for (int position = 1; position <= 4; ++position) {
        Button("ForwardBtn").click();
        EXPECT_EQ(Tree().SelectedPosition(), position);
    }
    Button("ForwardBtn").click();
    EXPECT_EQ(Tree().SelectedPosition(), 4) << "Forward on the last book changes nothing";
    // With the collection collapsed, two Back presses from 4 still land on 2, because hidden child
    // nodes keep their places in the order.
    Tree().NodeAt(1)->setExpanded(false);
    Button("BackBtn").click();
    Button("BackBtn").click();
    EXPECT_EQ(Tree().SelectedPosition(), 2) << "a collapsed collection node keeps the full order";
    // The Previous, Next and Home menu items move the selection just as the buttons do.
    Item("miPreviousChapter").trigger();
    EXPECT_EQ(Tree().SelectedPosition(), 1);
    Item("miNextChapter").trigger();
    EXPECT_EQ(Tree().SelectedPosition(), 2);
    Item("miHomePage").trigger();
    EXPECT_EQ(Tree().SelectedPosition(), 0);
}

// One toggle hides the tree, clears the check mark and disables the splitter; a second toggle
// restores all three.
TEST_F(ReaderInstall, ListingsToggleHidesTheTreeWithCheckMarkAndSplitter) {
    InstallExtras();
    Open();
    EXPECT_TRUE(Item("miChapterListings").isChecked());
    Item("miChapterListings").trigger();
    EXPECT_FALSE(Tree().isVisible());
    EXPECT_FALSE(Item("miChapterListings").isChecked());
    EXPECT_FALSE(Splitter().isEnabled());
    Item("miChapterListings").trigger();
    EXPECT_TRUE(Tree().isVisible());
    EXPECT_TRUE(Item("miChapterListings").isChecked());
    EXPECT_TRUE(Splitter().isEnabled());
}

// No database is installed, so the layout depends on the client size alone.
TEST_F(ReaderInstall, LayoutFollowsTheClientSize) {
    TMainForm& form = Open();
    form.resize(600, 500);
    // Lets the resize reach the layout before any geometry is read.
    QApplication::processEvents();
    ASSERT_EQ(form.centralWidget()->width(), 600);
    // At a width of 600 the Help button sits at 560 and the main panel is 560 wide, while the
    // buttons left of Print keep fixed positions.
    EXPECT_EQ(Button("HelpBtn").x(), 560);
    EXPECT_EQ(Child("MainPanel").geometry(), QRect(19, 69, 560, form.centralWidget()->height() - 90));
    EXPECT_EQ(Child("ToolPanel").height(), 48);
    const std::map<QString, QRect> buttons = {
        {"HomeBtn", {5, 8, 31, 32}},     {"BackBtn", {37, 8, 31, 32}},   {"ForwardBtn", {69, 8, 31, 32}},
        {"SearchBtn", {113, 8, 31, 32}}, {"InfoBtn", {145, 8, 31, 32}},  {"GotoBtn", {177, 8, 31, 32}},
        {"PluginBtn", {209, 8, 31, 32}}, {"PrintBtn", {258, 8, 32, 32}}, {"HelpBtn", {560, 8, 32, 32}}};
    // Each button's full rectangle is compared, and the streamed name identifies the one that
    // differs.
    for (const auto& [name, geometry] : buttons)
        EXPECT_EQ(form.findChild<SkinnedButton*>(name)->geometry(), geometry) << name.toStdString();
    // 224 and 7 are the tree's and the splitter's widths before anyone drags the splitter.
    EXPECT_EQ(Tree().width(), 224);
    EXPECT_EQ(Splitter().width(), 7);
}

// Widths below 200 or above 400 are refused, both by the form's check and by the splitter, and the
// tree keeps its 224.
TEST_F(ReaderInstall, SplitterKeepsTheTreeBetween200And400) {
    InstallExtras();
    Open();
    for (const int refused : {199, 401, 0}) {
        EXPECT_FALSE(Form->SplitterCanResize(refused));
        EXPECT_FALSE(Splitter().MoveTo(refused));
        EXPECT_EQ(Tree().width(), 224) << refused;
    }
    // Both bounds are inclusive; after this loop the tree is 400 wide.
    for (const int accepted : {200, 400}) {
        EXPECT_TRUE(Splitter().MoveTo(accepted));
        QApplication::processEvents();
        EXPECT_EQ(Tree().width(), accepted);
    }
    // Dragging with the mouse goes through the same check.
    const QPoint middle = Splitter().rect().center();
    // Presses at the splitter's centre, giving local and global positions as a real mouse event
    // would.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(middle), QPointF(Splitter().mapToGlobal(middle)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Splitter(), &press);
    // Dragging 150 left of the press point takes the 400-wide tree to 250.
    QMouseEvent drag(QEvent::MouseMove, QPointF(middle + QPoint(-150, 0)),
                     QPointF(Splitter().mapToGlobal(middle + QPoint(-150, 0))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&Splitter(), &drag);
    EXPECT_EQ(Tree().width(), 250);
    // 201 left of the press point asks for 400 - 201 = 199, which is below the minimum.
    QMouseEvent tooFar(QEvent::MouseMove, QPointF(middle + QPoint(-201, 0)),
                       QPointF(Splitter().mapToGlobal(middle + QPoint(-201, 0))), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Splitter(), &tooFar);
    EXPECT_EQ(Tree().width(), 250) << "199 is refused and the width stays";
}

// Reports whether any top-level QMenu is showing, so that qWaitFor can poll for a context menu.
bool AnyMenuVisible() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu*>(widget) && widget->isVisible())
            return true;
    return false;
}

// Right-clicking a book page and the collection page must not open any context menu.
TEST_F(ReaderInstall, RightClickInThePageOpensNoMenu) {
    InstallExtras();
    Open();
    QSignalSpy loads(&Browser(), &WebBrowser::NavigateComplete);
    ASSERT_TRUE(WaitForLoad(loads)) << "the home page";
    for (const int position : {BookNodePosition(1), 1}) {
        loads.clear();
        Tree().SelectNode(position);
        ASSERT_TRUE(WaitForLoad(loads));
        // A real right click goes to the engine, which asks the view for a menu.
        QWidget* page = Browser().focusProxy();
        ASSERT_NE(page, nullptr);
        QTest::mouseClick(page, Qt::RightButton, {}, page->rect().center());
        // The test passes only if no menu appears during the whole 1.5-second wait.
        EXPECT_FALSE(QTest::qWaitFor(AnyMenuVisible, 1500)) << "after showing node " << position;
        // Closes any stray popup so that it cannot affect the next iteration.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
}

TEST_F(ReaderInstall, MenuBarHoldsEveryItemWithCaptionShortcutAndState) {
    TMainForm& form = Open();
    // Enabled and Visible default to true, so most rows list only name, caption and shortcut.
    struct Item {
        const char* Name;
        const char* Caption;
        QKeySequence Shortcut;
        bool Enabled = true;
        bool Visible = true;
    };
    const std::vector<Item> items = {
        {"miPrint", "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"miExport", "&Export to Text Editor...", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"miExit", "&Exit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"miFind", "&Find...", QKeySequence(Qt::Key_F3)},
        {"miInformation", "&Hadith Information...", QKeySequence(Qt::Key_F4)},
        {"miChapterListings", "&Book/Chapter Listings", {}},
        {"miReopenLastBook", "&Reopen Last Book at Start-up", {}},
        {"miShowSplash", "Show &Splash at Start-up", {}},
        {"AddNewBookmark", "&Add Bookmark...", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"DeleteBookmarks", "&Delete Bookmarks...", QKeySequence(Qt::CTRL | Qt::Key_D), false},
        // Unused bookmark items are hidden with their layout captions cleared when the bookmarks load.
        {"B0", "", {}, true, false},
        {"B9", "", {}, true, false},
        {"C01", "", {}, true, false},
        {"C91", "", {}, true, false},
        {"miHomePage", "&Home Page...", QKeySequence(Qt::Key_F5)},
        {"miNextChapter", "&Next Book/Chapter...", QKeySequence(Qt::Key_F6)},
        {"miPreviousChapter", "&Previous Book/Chapter...", QKeySequence(Qt::Key_F7)},
        // Nothing shown before the first page: nothing to go back or forward to.
        {"miBack", "Go &Back", QKeySequence(Qt::ALT | Qt::Key_Left), false},
        {"miForward", "Go &Forward", QKeySequence(Qt::ALT | Qt::Key_Right), false},
        {"miEmailHadith", "&Email Hadith...", QKeySequence(Qt::Key_F8)},
        {"miCopyHadith", "&Copy Hadith...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        {"miZoomIn", "Zoom &In", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"miZoomOut", "Zoom &Out", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {"miActualSize", "&Actual Size", QKeySequence(Qt::CTRL | Qt::Key_0)},
        {"miGotoHadith", "&Goto Hadith...", QKeySequence(Qt::Key_F9)},
        {"miTextMarker", "&Text Marker (Highlight)...", QKeySequence(Qt::Key_F10)},
        {"miSelectPlugIn", "&Select Plug-In Database...", QKeySequence(Qt::Key_F11)},
        {"miApplicationHelp", "A&pplication Help...", QKeySequence(Qt::Key_F1)},
        {"miCheckForUpdates", "&Web : Velkarin Solutions...", {}},
        {"miAbout", "&About...", {}},
    };
    for (const Item& item : items) {
        // Actions are looked up by object name, and the ASSERT stops the row before a null is
        // dereferenced.
        const QAction* action = form.findChild<QAction*>(QString::fromLatin1(item.Name));
        ASSERT_NE(action, nullptr) << item.Name;
        EXPECT_EQ(action->text(), QString::fromLatin1(item.Caption)) << item.Name;
        EXPECT_EQ(action->shortcut(), item.Shortcut) << item.Name;
        EXPECT_EQ(action->isVisible(), item.Visible) << item.Name;
        if (item.Visible) { // Qt reports hidden actions as disabled
            EXPECT_EQ(action->isEnabled(), item.Enabled) << item.Name;
        }
    }
    QStringList menus;
    for (const QAction* menu : form.menuBar()->actions())
        menus << menu->text();
    // The top-level menus are compared in their bar order, captions with their accelerator marks.
    EXPECT_EQ(menus, (QStringList{"&File", "&Search", "&View", "&Bookmarks", "&Options", "&Help"}));
    QStringList options;
    // The Options menu's entries, separators included, are listed by object name in menu order.
    for (const QAction* action : form.findChild<QMenu*>("miOptions")->actions())
        options << action->objectName();
    EXPECT_EQ(options,
              (QStringList{"miHomePage", "miNextChapter", "miPreviousChapter", "miBack", "miForward", "N5",
                           "miEmailHadith",
                           "miCopyHadith", "N7", "miGotoHadith", "miTextMarker", "N4", "miSelectPlugIn"}));
    // MenuImageIndexProperty carries the image index that each action is drawn with.
    EXPECT_EQ(form.findChild<QAction*>("C91")->property(MenuImageIndexProperty).toInt(), 12);
    EXPECT_EQ(form.findChild<QAction*>("miSelectPlugIn")->property(MenuImageIndexProperty).toInt(), 7);
    EXPECT_FALSE(form.findChild<QAction*>("N3")->isVisible());
}

// Information opens its dialog for the collection node and for a book node, but not for the home
// node.
TEST_F(ReaderInstall, InformationOpensForCollectionAndBookNodesOnly) {
    InstallExtras();
    TMainForm& form = Open();
    TInformationDlg dialog;
    // The form uses the injected dialog, whose title is recorded below.
    form.SetInformationDialog(&dialog);
    std::vector<std::string> shown;
    // Every modal dialog opened while answer is alive is recorded by its title and rejected at
    // once, so the test never blocks.
    const ScopedModalAnswer answer([&](QDialog& opened) {
        shown.push_back(opened.windowTitle().toStdString());
        return int(QDialog::Rejected);
    });
    Tree().SelectNode(0);
    Button("InfoBtn").click();
    EXPECT_TRUE(shown.empty()) << "the home node opens nothing";
    Tree().SelectNode(1);
    Button("InfoBtn").click();
    // The book node is opened through the menu item rather than the button, so both ways in are
    // covered.
    Tree().SelectNode(BookNodePosition(3));
    Item("miInformation").trigger();
    EXPECT_EQ(shown, (std::vector<std::string>{"Information", "Information"}));
}

// Both the Print button and the Print menu item open a modal dialog, and rejecting it shows no
// message.
TEST_F(ReaderInstall, PrintAsksThroughThePrintDialog) {
    InstallExtras();
    Open();
    int asked = 0;
    const ScopedModalAnswer answer([&](QDialog&) {
        ++asked;
        return int(QDialog::Rejected);
    });
    Button("PrintBtn").click();
    Item("miPrint").trigger();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(Messages.Take().empty()) << "a cancelled print is silent";
}

// The mark label sits in the strip between the Print button's right edge and the Help button.
TEST_F(ReaderInstall, CaptionMarkShowsTheMakersAddressBesideTheHelpButton) {
    TMainForm& form = Open();
    const QLabel* mark = form.findChild<QLabel*>("Mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->text(), QStringLiteral("www.velkarin.example"));
    EXPECT_EQ(mark->font().family(), QStringLiteral("Tahoma"));
    EXPECT_LE(mark->geometry().right(), Button("HelpBtn").x());
    EXPECT_GT(mark->x(), Button("PrintBtn").geometry().right());
}

// Each tool button runs its menu item's command; page display switches only the menu items' states.
TEST_F(ReaderInstall, EachToolButtonRunsItsMenuItemsCommandOnHomeCollectionAndBookNodes) {
    InstallExtras();
    TMainForm& form = Open();
    TInformationDlg dialog;
    form.SetInformationDialog(&dialog);
    int dialogsShown = 0;
    const ScopedModalAnswer answer([&](QDialog&) {
        ++dialogsShown;
        return int(QDialog::Rejected);
    });
    struct Pair {
        const char* Button;
        const char* Item;
    };
    const Pair pairs[] = {
        {"HomeBtn", "miHomePage"},       {"BackBtn", "miPreviousChapter"}, {"ForwardBtn", "miNextChapter"},
        {"SearchBtn", "miFind"},         {"InfoBtn", "miInformation"},     {"GotoBtn", "miGotoHadith"},
        {"PluginBtn", "miSelectPlugIn"}, {"PrintBtn", "miPrint"},          {"HelpBtn", "miApplicationHelp"}};
    struct Node {
        const char* Name;
        int Position;
        bool ExportEnabled;
        bool InformationEnabled;
    };
    const Node nodes[] = {{"home", 0, false, false}, {"collection", 1, false, true}, {"book", 3, true, true}};
    // What a command did: where the selection went and how many dialogs it opened.
    const auto run = [&](const Node& node, const std::function<void()>& command) {
        Tree().SelectNode(node.Position);
        const int before = dialogsShown;
        command();
        return std::make_pair(Tree().SelectedPosition(), dialogsShown - before);
    };
    // Each node is shown first, so the commands run with that node's page state.
    for (const Node& node : nodes) {
        Tree().SelectNode(node.Position);
        // Export and Information change state only once the page has been displayed, so the test
        // polls instead of checking once.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return Item("miExport").isEnabled() == node.ExportEnabled &&
                   Item("miInformation").isEnabled() == node.InformationEnabled;
        })) << node.Name;
        for (const Pair& pair : pairs) {
            EXPECT_TRUE(Button(pair.Button).isEnabled()) << pair.Button << " on the " << node.Name << " node";
            // A button click must trigger its menu item's action exactly once, even when that item
            // is disabled.
            QSignalSpy triggered(&Item(pair.Item), &QAction::triggered);
            const auto byButton = run(node, [&] { Button(pair.Button).click(); });
            EXPECT_EQ(triggered.count(), 1) << pair.Button << " triggers " << pair.Item;
            if (!Item(pair.Item).isEnabled())
                continue; // a disabled menu item runs nothing; its button still runs the command
            const auto byItem = run(node, [&] { Item(pair.Item).trigger(); });
            // The button and the enabled menu item must move the selection to the same position
            // and open the same number of dialogs.
            EXPECT_EQ(byButton, byItem)
                << pair.Button << " and " << pair.Item << " on the " << node.Name << " node";
        }
    }
    // Guards against every run opening no dialogs at all, which would make the comparisons above
    // trivially equal.
    EXPECT_GT(dialogsShown, 0) << "information and print opened their dialogs";
}

} // namespace
} // namespace mirtovan
