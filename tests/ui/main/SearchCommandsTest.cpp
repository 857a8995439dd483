// SPDX-License-Identifier: GPL-3.0-or-later
// Find through the real main window: the search dialog prepared for the open collection and shown through
// the modal-dialog seam, where the test works it as a user would; goto and mail carried out after it closed.

#include "ui/main/ReaderInstall.h"

#include "reading/HadithMail.h"
#include "reading/NavigationTree.h"
#include "search/ResultTexts.h"
#include "support/DesktopStandIns.h"
#include "ui/browser/InformationDlg.h"
#include "ui/commands/CommonDlg.h"
#include "ui/commands/GotoCommands.h"
#include "ui/search/SearchDlg.h"
#include "ui/widgets/ModalDialog.h"
#include "ui/widgets/Windows1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace mirtovan {
namespace {

using namespace std::string_literals;
using testing::DesktopStandIns;
using testing::ReaderInstall;

class Search : public ReaderInstall {
protected:
    // The base fixture's teardown runs first; the dialog is then dropped before the information
    // view it was constructed on.
    void TearDown() override {
        ReaderInstall::TearDown();
        Dialog.reset();
        Information.reset();
    }

    // Opens the main window with a search dialog of the test's own, which the form shows when Find
    // is triggered.
    TMainForm& OpenWithSearch() {
        TMainForm& form = Open();
        // Zeroes the goto's pause, so a goto from the results is carried out without waiting.
        form.Goto().PauseMs = 0;
        Information = std::make_unique<TInformationDlg>();
        // The dialog is made on the information view, so Information must outlive it; TearDown
        // keeps that order.
        Dialog = std::make_unique<TSearchDlg>(*Information);
        form.SetSearchDialog(Dialog.get());
        return form;
    }

    // Looks a control up by object name among the dialog's descendants and dereferences it, so the
    // name must exist in the dialog.
    template <typename T = QWidget> T& Child(const char* name) {
        return *Dialog->findChild<T*>(QLatin1String(name));
    }

    // Shows the dialog through F3's command; work runs while it is shown, as the user's part.
    void Find(const std::function<void()>& work) {
        // Answers the form's modal showing: the dialog is shown non-modally instead, so the test
        // can work it, and its result goes back to the form as the modal call's return.
        ScopedModalAnswer answer([&](QDialog& opened) {
            EXPECT_EQ(&opened, Dialog.get());
            Dialog->show();
            work();
            // A showing that work did not close ends with Cancel, so every showing hands the form
            // a result and leaves no request behind.
            if (Dialog->isVisible())
                Child<QPushButton>("CancelBtn").click();
            return Dialog->result();
        });
        ++Openings;
        // Returns only after the answer above has run, so anything the form does with the dialog's
        // request has happened by then.
        Item("miFind").trigger();
    }

    // The build, 1.5 s after the showing.
    bool WaitForStore() {
        // Polls for up to 10 seconds, well past the build's 1.5 s delay and its own run on the
        // fixture's collections.
        return QTest::qWaitFor([&] { return Dialog->Search().StoreState() == SearchStoreState::Built; },
                               10000);
    }

    void SearchFor(const QString& text) {
        // Text is set in the combo's edit line and Find Now clicked, the same path as typing and
        // pressing the button.
        Child<QComboBox>("SearchCombo").setEditText(text);
        Child<QPushButton>("FindBtn").click();
    }

    // The display text of each row of column 0, top to bottom, as the list shows it.
    QStringList Lines() {
        QStringList lines;
        const QAbstractItemModel& model = *Child<QListView>("ResultList").model();
        for (int row = 0; row < model.rowCount(); ++row)
            lines << model.index(row, 0).data().toString();
        return lines;
    }

    void Select(int row) {
        QListView& list = Child<QListView>("ResultList");
        // Makes the row current without a mouse click, so no double-click or view path is set off.
        list.setCurrentIndex(list.model()->index(row, 0));
    }

    std::unique_ptr<TInformationDlg> Information;
    std::unique_ptr<TSearchDlg> Dialog;
    // Counts the showings asked for through Find.
    int Openings = 0;
};

TEST_F(Search, ReopeningKeepsStoreAndResultsAndACollectionSwitchRebuilds) {
    InstallExtras();
    InstallFiqh();
    OpenWithSearch();
    // The list shows QStrings, so the expected line, built as Windows-1252 bytes, is converted to
    // compare.
    const QStringList fiqhLines{FromWindows1252(ResultLine(FiqhUsSunnah, "1|001|001|Purity|Water is pure."))};
    // Fiqh-us-Sunnah opens first.
    Find([&] {
        // On the first showing the build is still pending on the timer.
        EXPECT_TRUE(Child<QTimer>("Timer").isActive());
        ASSERT_TRUE(WaitForStore());
        EXPECT_EQ(Child<QComboBox>("ContainCombo").itemText(0), "Fiqh-us-Sunnah");
        SearchFor("water");
        EXPECT_EQ(Lines(), fiqhLines);
    });
    // The fixture's Fiqh-us-Sunnah has book 1 only: the build ends at book 2 with the loader's message.
    EXPECT_EQ(Messages.Take(),
              (std::vector<testing::MessageRecorder::Message>{
                  {MessageIcon::Error, "Unable to load selected page. Please re-select the item again."}}));
    Find([&] {
        // A second showing of the same collection keeps its store, its results, its count and its
        // history, and starts no build.
        EXPECT_FALSE(Child<QTimer>("Timer").isActive()) << "no second build";
        EXPECT_EQ(Dialog->Search().StoreState(), SearchStoreState::Built);
        EXPECT_EQ(Lines(), fiqhLines);
        EXPECT_EQ(Child<QLabel>("ResultsLabel").text(), "Found : 1.");
        EXPECT_EQ(Child<QComboBox>("SearchCombo").itemText(0), "water");
    });

    {
        // The plug-in choice is answered by picking Extras in its combo box and pressing OK.
        const ScopedModalAnswer choose([](QDialog& opened) {
            auto& dialog = dynamic_cast<TCommonDlg&>(opened);
            dialog.ComboBox().setCurrentText("Extras");
            dialog.findChild<QPushButton*>("OKBtn")->click();
            return dialog.result();
        });
        Item("miSelectPlugIn").trigger();
    }
    ASSERT_EQ(Form->State().Collection, Extras);
    // Switching the collection leaves the dialog needing preparation and its store emptied until
    // the next showing.
    EXPECT_TRUE(Dialog->NeedsPreparing()) << "the switch reset the search";
    EXPECT_TRUE(Dialog->Search().Store().Empty());

    Find([&] {
        // Before the rebuild the list is empty and the count is back to its first look.
        EXPECT_TRUE(Lines().isEmpty());
        EXPECT_EQ(Child<QLabel>("ResultsLabel").text(), "Found : None.");
        ASSERT_TRUE(WaitForStore());
        EXPECT_EQ(Child<QComboBox>("ContainCombo").count(), 4);
        EXPECT_EQ(Child<QComboBox>("ContainCombo").itemText(0), "Extras");
        EXPECT_EQ(Dialog->Search().Store().Size(), 4U);
        // The search history outlives the collection switch, while the book choices and the store
        // are rebuilt.
        EXPECT_EQ(Child<QComboBox>("SearchCombo").itemText(0), "water") << "the history stays";
        SearchFor("text");
        EXPECT_EQ(Lines().size(), 2);
    });
    EXPECT_TRUE(Messages.Take().empty());
}

TEST_F(Search, GotoSelectsTheRecordsHeadingInTheMainWindow) {
    InstallExtras();
    OpenWithSearch();
    Find([&] {
        ASSERT_TRUE(WaitForStore());
        SearchFor("second");
        // Both records holding "second" are listed, in store order.
        ASSERT_EQ(Lines(),
                  (QStringList{FromWindows1252(ResultLine(Extras, "001|x|002|Aisha|Second text.")),
                               FromWindows1252(ResultLine(Extras, "002||001|Anas|The second book."))}));
        Select(0);
        // Goto closes the dialog; the form then selects the record's book in the tree and its
        // heading in the page.
        Child<QPushButton>("GotoBtn").click();
        EXPECT_FALSE(Dialog->isVisible());
    });
    EXPECT_EQ(Tree().SelectedPosition(), BookNodePosition(1));
    EXPECT_EQ(SelectedText(Browser()), QStringLiteral("001 : 002 : Narrated By Aisha"));

    Find([&] {
        Select(1);
        Child<QPushButton>("GotoBtn").click();
    });
    EXPECT_EQ(Tree().SelectedPosition(), BookNodePosition(2));
    EXPECT_EQ(SelectedText(Browser()), QStringLiteral("002 : 001 : Narrated By Anas"));

    // Cancel asks for nothing: the page stays.
    Find([] {});
    EXPECT_EQ(Tree().SelectedPosition(), BookNodePosition(2));
    EXPECT_TRUE(Messages.Take().empty());
}

TEST_F(Search, AllCollectionsListsEveryCollectionAndGotoOpensTheResultsOwn) {
    InstallExtras();
    InstallFiqh();
    OpenWithSearch(); // Fiqh-us-Sunnah opens first
    Find([&] {
        ASSERT_TRUE(WaitForStore());
        // Searching every collection forces Include All on and locks it, since book choices mean
        // nothing across collections.
        Child<QCheckBox>("AllCollectionsCheck").click();
        EXPECT_TRUE(Child<QCheckBox>("IncludeAllCheck").isChecked());
        EXPECT_FALSE(Child<QCheckBox>("IncludeAllCheck").isEnabled());
        SearchFor("second");
        EXPECT_EQ(Dialog->windowTitle(), "Search") << "the caption is back once the others are read";
        // Across collections each line is prefixed with its collection's name and " - ".
        ASSERT_EQ(Lines(), (QStringList{"Extras - " + FromWindows1252(ResultLine(Extras, "001|x|002|Aisha|Second text.")),
                                        "Extras - " + FromWindows1252(ResultLine(Extras, "002||001|Anas|The second book."))}));
        SearchFor("water");
        EXPECT_EQ(Lines(), QStringList{"Fiqh-us-Sunnah - " +
                                       FromWindows1252(ResultLine(FiqhUsSunnah, "1|001|001|Purity|Water is pure."))});
        SearchFor("second");
        Select(1);
        // Row 1 is the Extras line for book 2; its goto switches the open collection to Extras
        // before selecting.
        Child<QPushButton>("GotoBtn").click();
        EXPECT_FALSE(Dialog->isVisible());
    });
    ASSERT_EQ(Form->State().Collection, Extras);
    EXPECT_EQ(Tree().SelectedPosition(), BookNodePosition(2));
    EXPECT_EQ(SelectedText(Browser()), QStringLiteral("002 : 001 : Narrated By Anas"));
    // The fixture's Fiqh-us-Sunnah has book 1 only: its build ends at book 2 with the loader's message.
    EXPECT_EQ(Messages.Take(),
              (std::vector<testing::MessageRecorder::Message>{
                  {MessageIcon::Error, "Unable to load selected page. Please re-select the item again."}}));
}

TEST_F(Search, EmailHandsTheResultsTextToTheComposer) {
    InstallExtras();
    // Stands in for the desktop, recording the arguments the mail composer would be started with.
    DesktopStandIns desktop;
    OpenWithSearch();
    Find([&] {
        ASSERT_TRUE(WaitForStore());
        SearchFor("bold");
        ASSERT_EQ(Lines().size(), 1);
        Select(0);
        Child<QPushButton>("EmailBtn").click();
    });
    // The expected message is made from the same store record, through the same mail routines the
    // dialog uses.
    const MailMessage expected =
        HadithMailMessage(ResultMailText(Extras, Dialog->Search().Store().Record(0)));
    EXPECT_EQ(expected.Subject, "Mirtovan : Extras.");
    EXPECT_NE(expected.Body.find("The Authority Of Abu Huraira : First"), std::string::npos) << expected.Body;
    // The s suffix makes each literal a std::string, so the embedded NULs are kept; every argument
    // ends with one NUL.
    EXPECT_EQ(desktop.Arguments(),
              "--utf8\0--subject\0"s + expected.Subject + '\0' + "--body\0"s + DesktopStandIns::AsComposerGetsIt(expected.Body) + '\0');
    EXPECT_EQ(Tree().SelectedPosition(), 0) << "no goto";
    EXPECT_EQ(ShownNotice(), QStringLiteral("Hadith handed to the mail program."));
    EXPECT_TRUE(Messages.Take().empty());
}

TEST_F(Search, WithNoCollectionOpenEverySearchFindsNothing) {
    OpenWithSearch();
    // Clears whatever opening with no collection recorded, so only the search's own messages are
    // checked.
    Messages.Take();
    Find([&] {
        EXPECT_EQ(Child<QComboBox>("ContainCombo").count(), 0);
        // Waits past the build delay, so whatever the build does without a collection has run
        // before searching.
        QTest::qWait(TSearchDlg::BuildDelayMs + 100);
        SearchFor("anything");
        EXPECT_EQ(Child<QLabel>("ResultsLabel").text(), "Found : 0.");
    });
    EXPECT_TRUE(Messages.Take().empty());
}

// The dialog grows with its results list, no smaller than the design's size, and opens at the size the user
// gave it, in this run and the next.
TEST_F(Search, TheDialogGrowsWithItsResultsAndKeepsItsSize) {
    InstallExtras();
    OpenWithSearch();
    Find([&] {
        // At first showing the dialog is at the design's size, which is also its least.
        EXPECT_EQ(Dialog->size(), QSize(337, 385));
        EXPECT_EQ(Dialog->minimumSize(), QSize(337, 385));
        Dialog->resize(600, 500);
        QTest::qWait(50);
        // 600 − 337 = 263 wider and 500 − 385 = 115 taller: the list grows by both, from its
        // design size of 321 × 153.
        EXPECT_EQ(Child<QListView>("ResultList").geometry(), QRect(8, 184, 321 + 263, 153 + 115));
        // Goto keeps its x and moves down by the 115, staying under the list.
        EXPECT_EQ(Child<QPushButton>("GotoBtn").geometry(), QRect(254, 355 + 115, 75, 23));
        // Cancel keeps its y and moves right by the 263, staying at the right edge.
        EXPECT_EQ(Child<QPushButton>("CancelBtn").geometry(), QRect(248 + 263, 72, 81, 23));
        Dialog->resize(100, 100);
        EXPECT_EQ(Dialog->size(), QSize(337, 385)) << "the design's size is the least";
        Dialog->resize(600, 500);
    });
    // A second showing in the same run opens at the size the user gave it.
    Find([&] { EXPECT_EQ(Dialog->size(), QSize(600, 500)); });

    // The next run's dialog opens at the remembered size.
    Form.reset();
    // A new dialog is made here, so the 600 × 500 can only come from what the first one stored.
    OpenWithSearch();
    Find([&] { EXPECT_EQ(Dialog->size(), QSize(600, 500)); });
    EXPECT_TRUE(Messages.Take().empty());
}

} // namespace
} // namespace mirtovan
