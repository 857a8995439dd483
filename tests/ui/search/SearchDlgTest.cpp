// SPDX-License-Identifier: GPL-3.0-or-later
// The search dialog on the demo install's plug-in databases, shown on the offscreen screen, with the real
// information view; its modal showings and message boxes are answered through their seams.

#include "ui/search/SearchDlg.h"

#include "data/BookTitles.h"
#include "data/TextRoutines.h"
#include "resources/DemoInstall.h"
#include "search/ResultTexts.h"
#include "support/AccessibilityCheck.h"
#include "support/MessageRecorder.h"
#include "ui/browser/InformationDlg.h"
#include "ui/browser/WebBrowser.h"
#include "ui/widgets/ModalDialog.h"
#include "ui/widgets/Windows1252.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mirtovan {
namespace {

using testing::DemoModule;
using testing::MessageRecorder;

// The demo install's folder, with a trailing slash, as PrepareSearch is given it.
const std::string DemoPath = std::string(MIRTOVAN_DEMO_DIR) + "/";

// What the information view held at one showing: its caption and its document's text.
struct ShownPage {
    QString Caption;
    std::string Text;
};

// Drives a real TSearchDlg over a real TInformationDlg; Messages records the message boxes and
// questions the dialog raises.
class SearchDialog : public ::testing::Test {
protected:
    // Hides the dialog and runs pending events while the fixture's members still exist.
    void TearDown() override {
        Dialog.hide();
        QApplication::processEvents();
    }

    // Prepares the dialog for a demo collection as the main window does, shows it and waits for the store.
    void Open(CollectionId collection, bool waitForStore = true) {
        // Loads the collection's library from the demo install; PrepareSearch takes its handle.
        Module = std::make_unique<DemoModule>(FindCollection(collection)->LibraryFile);
        ASSERT_TRUE(Module->Loaded());
        Dialog.PrepareSearch(DemoPath, Module->Handle(), collection);
        // A zero interval starts the build as soon as the dialog shows.
        BuildTimer().setInterval(0); // the delay has a test of its own
        Dialog.show();
        // With waitForStore false the test can act while the build is still running.
        if (waitForStore) {
            ASSERT_TRUE(WaitForStore());
        }
    }

    bool WaitForStore() {
        // Up to a minute, for the largest demo collection.
        return QTest::qWaitFor([&] { return Dialog.Search().StoreState() == SearchStoreState::Built; },
                               60000);
    }

    template <typename T = QWidget> T& Child(const char* name) {
        T* child = Dialog.findChild<T*>(QLatin1String(name));
        // A missing name fails the test with that name before the dereference.
        EXPECT_NE(child, nullptr) << name;
        return *child;
    }
    // Each accessor finds a control by the object name it has in the dialog's design.
    QComboBox& SearchBox() { return Child<QComboBox>("SearchCombo"); }
    QComboBox& BookChoices() { return Child<QComboBox>("ContainCombo"); }
    QCheckBox& IncludeAll() { return Child<QCheckBox>("IncludeAllCheck"); }
    QLabel& Count() { return Child<QLabel>("ResultsLabel"); }
    QListView& List() { return Child<QListView>("ResultList"); }
    QPushButton& Button(const char* name) { return Child<QPushButton>(name); }
    QTimer& BuildTimer() { return Child<QTimer>("Timer"); }

    void Find(const QString& text) {
        SearchBox().setEditText(text);
        Button("FindBtn").click();
    }

    // Each listed line is converted back to Windows-1252 bytes, so it compares with ResultLine's
    // std::string.
    std::vector<std::string> ListedLines() {
        std::vector<std::string> lines;
        for (int row = 0; row < List().model()->rowCount(); ++row)
            lines.push_back(ToWindows1252(List().model()->index(row, 0).data().toString()));
        return lines;
    }

    // What the list should show: each result's store position turned into its line, in result
    // order.
    std::vector<std::string> ExpectedLines() {
        std::vector<std::string> lines;
        for (std::size_t position : Dialog.Search().Results())
            lines.push_back(
                ResultLine(Dialog.Search().Collection(), Dialog.Search().Store().Record(position)));
        return lines;
    }

    void Select(int row) { List().setCurrentIndex(List().model()->index(row, 0)); }

    // True only when all four result buttons are enabled; AnyButtonEnabled is true when at least
    // one is.
    bool ButtonsEnabled() {
        return Button("GotoBtn").isEnabled() && Button("ViewBtn").isEnabled() &&
               Button("EmailBtn").isEnabled() && Button("ReportBtn").isEnabled();
    }
    bool AnyButtonEnabled() {
        return Button("GotoBtn").isEnabled() || Button("ViewBtn").isEnabled() ||
               Button("EmailBtn").isEnabled() || Button("ReportBtn").isEnabled();
    }

    // Runs action with every modal showing answered at once; the pages the information view was given.
    std::vector<ShownPage> ShownPages(const std::function<void()>& action) {
        // Each page is taken when the view is shown, before the answer returns; an empty vector
        // means nothing was shown.
        std::vector<ShownPage> pages;
        ScopedModalAnswer answer([&](QDialog& dialog) {
            // Only the information view may be shown modally during the action.
            EXPECT_EQ(&dialog, &Information);
            pages.push_back({dialog.windowTitle(), Information.Browser().DocumentText()});
            // Every showing is accepted, as if the user had closed the view.
            return int(QDialog::Accepted);
        });
        action();
        return pages;
    }

    MessageRecorder Messages;
    // Members are constructed in declaration order, so Information exists before Dialog is built
    // on it.
    TInformationDlg Information;
    TSearchDlg Dialog{Information};
    // Set by Open; holds the demo library whose handle the dialog was prepared with.
    std::unique_ptr<DemoModule> Module;
};

TEST_F(SearchDialog, LayoutCaptionsAndTabOrder) {
    EXPECT_EQ(Dialog.windowTitle(), "Search");
    EXPECT_EQ(Dialog.size(), QSize(337, 385));
    // The title bar has neither a close button nor a system menu.
    EXPECT_FALSE(Dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Dialog.windowFlags() & Qt::WindowSystemMenuHint);
    struct Place {
        const char* Name;
        QRect Geometry;
        const char* Caption;
    };
    // The design's geometry for every control; a caption is given only for the buttons.
    const Place places[] = {
        {"SearchBorderBevel", {8, 8, 233, 145}, nullptr}, {"SearchCombo", {16, 32, 217, 21}, nullptr},
        {"SearchBevel", {16, 65, 217, 2}, nullptr},       {"ContainCombo", {16, 94, 217, 21}, nullptr},
        {"IncludeAllCheck", {16, 120, 14, 17}, nullptr},  {"FindBtn", {248, 8, 81, 23}, "&Find Now"},
        {"GradBtn2", {248, 40, 81, 23}, "&Reset"},        {"CancelBtn", {248, 72, 81, 23}, "&Cancel"},
        {"MiddleSepBevel", {8, 160, 321, 2}, nullptr},    {"ResultList", {8, 184, 321, 153}, nullptr},
        {"BottomSepBevel", {8, 344, 321, 2}, nullptr},    {"ReportBtn", {14, 355, 75, 23}, "&Report"},
        {"EmailBtn", {94, 355, 75, 23}, "&Email"},        {"ViewBtn", {174, 355, 75, 23}, "&View"},
        {"GotoBtn", {254, 355, 75, 23}, "&Goto"},
    };
    for (const Place& place : places) {
        EXPECT_EQ(Child(place.Name).geometry(), place.Geometry) << place.Name;
        if (place.Caption) {
            EXPECT_EQ(Button(place.Name).text(), place.Caption) << place.Name;
        }
    }
    const std::pair<const char*, QPoint> labels[] = {{"SearchLabel", {16, 16}},
                                                     {"ContentsLabel", {16, 78}},
                                                     {"IncludeLabel", {33, 121}},
                                                     {"ResultsLabel", {9, 168}}};
    const char* captions[] = {"&Search Text", "&Contained In :", "Include &All.", "Found : None."};
    // Labels are checked by position only, as their size follows their text.
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        EXPECT_EQ(Child<QLabel>(labels[i].first).pos(), labels[i].second) << labels[i].first;
        EXPECT_EQ(Child<QLabel>(labels[i].first).text(), captions[i]) << labels[i].first;
    }
    EXPECT_EQ(BookChoices().maxVisibleItems(), 12);
    EXPECT_TRUE(SearchBox().isEditable());

    // The focus chain, read over the named controls only (the search box's own edit line sits inside it).
    const std::vector<QString> expected = {"CancelBtn",    "SearchCombo", "IncludeAllCheck", "ResultList",
                                           "ContainCombo", "FindBtn",     "GradBtn2",        "GotoBtn",
                                           "ViewBtn",      "ReportBtn",   "EmailBtn"};
    std::vector<QString> chain;
    QWidget* widget = &Button("CancelBtn");
    // Walks the focus chain once round from Cancel, keeping only the listed names and a name only
    // once when it follows itself.
    do {
        if (std::find(expected.begin(), expected.end(), widget->objectName()) != expected.end() &&
            (chain.empty() || chain.back() != widget->objectName()))
            chain.push_back(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != &Button("CancelBtn"));
    EXPECT_EQ(chain, expected);
}

TEST_F(SearchDialog, EveryControlIsNamedForTheScreenReader) {
    Open(Extras);
    Find(QStringLiteral("the"));
    // With Include All unchecked the book list is enabled, so it too is checked.
    IncludeAll().click(); // the book list enabled
    testing::ExpectEveryControlNamed(Dialog);
}

TEST_F(SearchDialog, StartsInItsFirstLookAndBuildsTheStoreAfterTheDelay) {
    // Before any preparing: no results, everything below the search box disabled, and all books
    // included.
    EXPECT_EQ(Count().text(), "Found : None.");
    EXPECT_FALSE(Count().isEnabled());
    EXPECT_FALSE(List().isEnabled());
    EXPECT_FALSE(AnyButtonEnabled());
    EXPECT_TRUE(IncludeAll().isChecked());
    EXPECT_FALSE(BookChoices().isEnabled());

    Module = std::make_unique<DemoModule>("Extras32.dll");
    Dialog.PrepareSearch(DemoPath, Module->Handle(), Extras);
    // Preparing starts the build's one-shot timer at its 1.5 s delay; the dialog is not shown yet.
    EXPECT_TRUE(BuildTimer().isActive());
    EXPECT_TRUE(BuildTimer().isSingleShot());
    EXPECT_EQ(BuildTimer().interval(), 1500);
    // Four choices, the collection's name first.
    ASSERT_EQ(BookChoices().count(), 4);
    EXPECT_EQ(BookChoices().itemText(0), "Extras");
    // The title, cut to 35, compared as Windows-1252 bytes.
    EXPECT_EQ(ToWindows1252(BookChoices().itemText(2)), ShortBookTitle(Extras, 1, 35));
    EXPECT_FALSE(Dialog.NeedsPreparing());

    QElapsedTimer clock;
    clock.start();
    QSignalSpy captions(&Dialog, &QWidget::windowTitleChanged);
    Dialog.show();
    ASSERT_TRUE(WaitForStore());
    // The store is built no sooner than the delay allows, with 100 ms of slack under 1500.
    EXPECT_GE(clock.elapsed(), 1400);
    EXPECT_EQ(Dialog.windowTitle(), "Search");
    std::vector<QString> shown;
    for (const auto& arguments : captions)
        shown.push_back(arguments.at(0).toString());
    // The caption shows three progress steps while building, then goes back to its plain title.
    EXPECT_EQ(shown,
              (std::vector<QString>{"Search Building - Completed : 33%", "Search Building - Completed : 66%",
                                    "Search Building - Completed : 100%", "Search"}));
}

TEST_F(SearchDialog, DemoSearchListsWhatTheStoreHoldsWithTheCount) {
    Open(ShamaailTirmidhi);
    // Spaces around the text and its case do not change the search; the history keeps it trimmed.
    Find(QStringLiteral("  The "));
    // Every record that holds the text, counted here by a plain loop.
    std::size_t holding = 0;
    const SearchStore& store = Dialog.Search().Store();
    for (std::size_t position = 0; position < store.Size(); ++position)
        holding += UpperCase(store.Record(position)).find("THE") != std::string::npos;
    ASSERT_GT(holding, 0U);
    EXPECT_EQ(Dialog.Search().Results().size(), holding);
    EXPECT_EQ(ListedLines(), ExpectedLines());
    EXPECT_EQ(Count().text().toStdString(), "Found : " + std::to_string(holding) + ".");
    // The label's accessible name follows its text.
    EXPECT_EQ(Count().accessibleName(), Count().text()) << "a screen reader hears the count the screen shows";
    EXPECT_TRUE(Count().isEnabled());
    EXPECT_TRUE(List().isEnabled());
    EXPECT_TRUE(ButtonsEnabled());
    // Each result row is 17 pixels high.
    EXPECT_EQ(List().visualRect(List().model()->index(0, 0)).height(), 17);
    EXPECT_EQ(SearchBox().count(), 1);
    EXPECT_EQ(SearchBox().itemText(0), "The");

    // One book: the box unchecked and book 3 chosen.
    IncludeAll().click();
    EXPECT_TRUE(BookChoices().isEnabled());
    // Choice 3 narrows the search to the records whose field 1 reads "003".
    BookChoices().setCurrentIndex(3);
    Find(QStringLiteral("the"));
    ASSERT_FALSE(Dialog.Search().Results().empty());
    for (std::size_t position : Dialog.Search().Results())
        EXPECT_EQ(ExtractField(store.Record(position), '|', 1), "003");
    EXPECT_EQ(ListedLines(), ExpectedLines());

    // No match: the second look.
    Find(QStringLiteral("qqqzzz"));
    EXPECT_EQ(Count().text(), "Found : 0.");
    EXPECT_FALSE(Count().isEnabled());
    EXPECT_FALSE(List().isEnabled());
    EXPECT_FALSE(AnyButtonEnabled());
    EXPECT_EQ(List().model()->rowCount(), 0);
}

TEST_F(SearchDialog, ResultLinesShowThePictureWithWhiteTransparentAndTheTextBesideIt) {
    Open(Extras);
    Find(QStringLiteral("the"));
    Select(0);
    const QRect item = List().visualRect(List().model()->index(0, 0));
    const QImage image = List().viewport()->grab().toImage();
    // The list may not be the active window offscreen, so either highlight colour counts as
    // selected.
    const QColor highlight = List().palette().color(QPalette::Active, QPalette::Highlight);
    const QColor inactiveHighlight = List().palette().color(QPalette::Inactive, QPalette::Highlight);
    const auto isHighlight = [&](QPoint at) {
        const QColor pixel = image.pixelColor(at + item.topLeft());
        return pixel == highlight || pixel == inactiveHighlight;
    };
    // A pixel inside the picture's corner shows the row's highlight, so the picture's white is
    // drawn transparent.
    EXPECT_TRUE(isHighlight({2, 1})) << "the picture's white corner is transparent";
    int drawn = 0;
    // The picture's area, columns 2 to 17 and rows 1 to 15: more than 20 pixels there differ from
    // the highlight.
    for (int x = 2; x < 18; ++x)
        for (int y = 1; y < 16; ++y)
            drawn += !isHighlight({x, y});
    EXPECT_GT(drawn, 20) << "the magnifier is drawn";
    // Columns 18 to 23 are highlight over the whole row height, so nothing is filled between
    // picture and text.
    for (int x = 18; x < 24; ++x)
        for (int y = 0; y < item.height(); ++y)
            EXPECT_TRUE(isHighlight({x, y}))
                << "nothing between the picture and the text at " << x << "," << y;
}

TEST_F(SearchDialog, SearchBoxRefusesCharactersRunsFindNowOnEnterAndKeepsAHistory) {
    Open(Extras);
    QLineEdit& edit = *SearchBox().lineEdit();
    SearchBox().setFocus();
    // Each of the characters " * , < > [ ] { | } is dropped as typed, leaving the letters.
    QTest::keyClicks(&edit, QStringLiteral("a\"b*c,d<e>f[g]h{i|j}k"));
    EXPECT_EQ(edit.text(), "abcdefghijk");
    edit.clear();
    // An insertion holding a refused character is refused whole, not filtered.
    edit.insert(QStringLiteral("pasted <b>")); // pasting is held to the same rule
    EXPECT_EQ(edit.text(), "");

    // Two characters are refused silently: the box is emptied and nothing is searched.
    QTest::keyClicks(&edit, QStringLiteral(" ab "));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(Count().text(), "Found : None.");
    EXPECT_EQ(SearchBox().count(), 0);
    EXPECT_TRUE(Messages.Take().empty());

    QTest::keyClicks(&edit, QStringLiteral("the"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_TRUE(Count().isEnabled());
    // Return runs Find Now, which then has the focus, or no widget has it.
    EXPECT_TRUE(Button("FindBtn").hasFocus() || QApplication::focusWidget() == nullptr);

    Find(QStringLiteral("THE"));
    Find(QStringLiteral("ext"));
    Find(QStringLiteral("tHe"));
    // "THE" and "tHe" match the "the" already held whatever their case, so the history ends with
    // two entries, "the" first as first spelled.
    ASSERT_EQ(SearchBox().count(), 2);
    EXPECT_EQ(SearchBox().itemText(0), "the");
    EXPECT_EQ(SearchBox().itemText(1), "ext");
}

TEST_F(SearchDialog, SearchBoxCompletesFromTheFirstHistoryEntryButNotAfterBackspaceOrDelete) {
    Open(Extras);
    // A history of three entries, two of them starting with "ab" in different cases.
    for (const char* text : {"water", "Abraham", "abstain"})
        Find(QLatin1String(text));
    QLineEdit& edit = *SearchBox().lineEdit();
    Dialog.activateWindow();
    SearchBox().setFocus();
    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    // The first history entry starting with the typed text, case ignored, supplies the rest,
    // selected, while the typed part keeps its case.
    EXPECT_EQ(edit.text(), "abraham");
    EXPECT_EQ(edit.selectedText(), "raham");
    // Typing on replaces the selection; "abs" now matches "abstain" and completes again.
    QTest::keyClick(&edit, Qt::Key_S); // typing on replaces the completed part
    EXPECT_EQ(edit.text(), "abstain");
    EXPECT_EQ(edit.selectedText(), "tain");

    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("wat"));
    EXPECT_EQ(edit.text(), "water");
    QTest::keyClick(&edit, Qt::Key_Backspace); // removes the selected "er"
    EXPECT_EQ(edit.text(), "wat");
    // After Backspace or Delete nothing is completed, even where an entry still matches.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "wa");
    EXPECT_EQ(edit.selectedText(), "");

    edit.setText(QStringLiteral("watx"));
    edit.setCursorPosition(3);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "wat");
    EXPECT_EQ(edit.selectedText(), "");

    edit.clear();
    // With no entry matching, the text stays as typed.
    QTest::keyClicks(&edit, QStringLiteral("xyz"));
    EXPECT_EQ(edit.text(), "xyz");
}

TEST_F(SearchDialog, IncludeLabelTogglesTheBoxAsClickingItDoes) {
    Open(Extras);
    QLabel& label = Child<QLabel>("IncludeLabel");
    for (const bool byLabel : {false, true}) {
        // The choice is set to the collection before unchecking, and to a book before checking
        // again.
        BookChoices().setCurrentIndex(0);
        if (byLabel)
            QTest::mouseClick(&label, Qt::LeftButton);
        else
            IncludeAll().click();
        EXPECT_FALSE(IncludeAll().isChecked()) << byLabel;
        EXPECT_TRUE(BookChoices().isEnabled()) << byLabel;
        BookChoices().setCurrentIndex(2);
        if (byLabel)
            QTest::mouseClick(&label, Qt::LeftButton);
        else
            IncludeAll().click();
        EXPECT_TRUE(IncludeAll().isChecked()) << byLabel;
        EXPECT_FALSE(BookChoices().isEnabled()) << byLabel;
        // Checking Include All again puts the choice back on the collection.
        EXPECT_EQ(BookChoices().currentIndex(), 0) << byLabel;
    }
}

// Reset clears the results and search text and rechecks Include All, but keeps the store, the book
// choices and the history.
TEST_F(SearchDialog, ResetAfterASearchEmptiesTheResultsAndKeepsStoreBooksAndHistory) {
    Open(Extras);
    IncludeAll().click();
    BookChoices().setCurrentIndex(2);
    Find(QStringLiteral("the"));
    ASSERT_TRUE(ButtonsEnabled());
    const std::size_t stored = Dialog.Search().Store().Size();
    Button("GradBtn2").click();
    EXPECT_EQ(Count().text(), "Found : None.");
    EXPECT_FALSE(Count().isEnabled());
    EXPECT_FALSE(List().isEnabled());
    EXPECT_EQ(List().model()->rowCount(), 0);
    EXPECT_FALSE(AnyButtonEnabled());
    EXPECT_TRUE(IncludeAll().isChecked());
    EXPECT_EQ(BookChoices().currentIndex(), 0);
    EXPECT_EQ(SearchBox().currentText(), "");
    EXPECT_EQ(SearchBox().count(), 1);
    EXPECT_EQ(BookChoices().count(), 4);
    EXPECT_EQ(Dialog.Search().Store().Size(), stored);
}

TEST_F(SearchDialog, ResetDuringTheBuildEmptiesTheBookListAndLaterSearchesFindNothing) {
    // The largest demo collection, not waited for, so Reset can come during its build.
    Open(ShahiBukhari, false);
    bool pressed = false;
    QObject::connect(&Dialog, &QWidget::windowTitleChanged, &Dialog, [&](const QString& title) {
        // At the first building caption the build is under way; it fires once only.
        if (!pressed && title.startsWith(QLatin1String("Search Building"))) {
            pressed = true;
            // Sleeping past the pump interval makes the build's next check let events run, where
            // the queued click on Reset is taken.
            QThread::msleep(TSearchDlg::PumpIntervalMs + 5); // so that the build lets events run next
            QTimer::singleShot(0, &Button("GradBtn2"), &QPushButton::click);
        }
    });
    // Reset during the build leaves the store empty rather than half built.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pressed && Dialog.Search().StoreState() == SearchStoreState::Empty; }, 60000));
    QTest::qWait(50);
    EXPECT_TRUE(Dialog.isVisible());
    // The book list is emptied too, so nothing can be searched until the dialog is prepared again.
    EXPECT_EQ(BookChoices().count(), 0);
    EXPECT_EQ(Dialog.windowTitle(), "Search");
    EXPECT_TRUE(Dialog.Search().Store().Empty());
    Find(QStringLiteral("the"));
    EXPECT_EQ(Count().text(), "Found : 0.");
    EXPECT_TRUE(Dialog.NeedsPreparing());
}

TEST_F(SearchDialog, FindNowDuringAListingEndsItAndListsTheNewSearch) {
    Open(ShahiBukhari);
    QAbstractItemModel& model = *List().model();
    bool pressed = false;
    std::size_t listedAtPress = 0;
    std::size_t foundAtPress = 0;
    // Fires as rows are added; at 100 listed rows a second search is queued into the listing.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &Dialog, [&] {
        if (!pressed && model.rowCount() == 100) {
            pressed = true;
            // Sleeping past the pump interval makes the listing let events run next, where the
            // queued search runs.
            QThread::msleep(TSearchDlg::PumpIntervalMs + 5); // so that the listing lets events run next
            QTimer::singleShot(0, &Dialog, [&] {
                // Taken as the second search begins: the rows listed so far and the results of the
                // first search.
                listedAtPress = model.rowCount();
                foundAtPress = Dialog.Search().Results().size();
                Find(QStringLiteral("water"));
            });
        }
    });
    Find(QStringLiteral("the"));
    ASSERT_TRUE(pressed);
    EXPECT_LT(listedAtPress, foundAtPress) << "the second search began inside the first listing";
    EXPECT_EQ(SearchBox().currentText(), "water");
    // Only the second search's results remain listed, complete and counted, none of the first left
    // behind.
    EXPECT_EQ(ListedLines(), ExpectedLines());
    EXPECT_EQ(Count().text().toStdString(),
              "Found : " + std::to_string(Dialog.Search().Results().size()) + ".");
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_TRUE(List().isEnabled());
}

TEST_F(SearchDialog, ViewAndDoubleClickShowTheSamePageAndNothingWithoutASelection) {
    Open(Extras);
    Find(QStringLiteral("the"));
    // With no row selected, View shows nothing.
    EXPECT_TRUE(ShownPages([&] { Button("ViewBtn").click(); }).empty());

    Select(2);
    SearchBox().setEditText(QStringLiteral(" bin ")); // the page marks the box's current text
    const auto viewed = ShownPages([&] { Button("ViewBtn").click(); });
    ASSERT_EQ(viewed.size(), 1U);
    EXPECT_EQ(viewed[0].Caption, "Search View");
    // The page marks the box's text trimmed, the same page ViewPage gives for row 2 and "bin".
    EXPECT_EQ(viewed[0].Text, *Dialog.Search().ViewPage(2, "bin"));

    const QRect item = List().visualRect(List().model()->index(2, 0));
    const auto doubleClicked =
        ShownPages([&] { // as the window system sends one: a click, then a press that is a double click
            QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, item.center());
            // A click followed by a double click gives a single showing of the same page; the
            // dialog stays open on row 2.
            QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, item.center());
        });
    ASSERT_EQ(doubleClicked.size(), 1U);
    EXPECT_EQ(doubleClicked[0].Caption, viewed[0].Caption);
    EXPECT_EQ(doubleClicked[0].Text, viewed[0].Text);
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_EQ(List().currentIndex().row(), 2);
}

TEST_F(SearchDialog, ReportAsksFirstAboveAThousandResults) {
    Open(ShahiBukhari);
    Find(QStringLiteral("the"));
    ASSERT_GT(Dialog.Search().Results().size(), 1000U);
    // Before AnswerQuestions(true) the question leads to no report: nothing is shown.
    EXPECT_TRUE(ShownPages([&] { Button("ReportBtn").click(); }).empty());
    EXPECT_EQ(Messages.TakeQuestions(),
              std::vector<std::string>{"Search has found more than 1000 items... report may take\r\n"
                                       "several seconds to generate. Are you sure?"});

    Messages.AnswerQuestions(true);
    const auto reported = ShownPages([&] { Button("ReportBtn").click(); });
    EXPECT_EQ(Messages.TakeQuestions().size(), 1U);
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_EQ(reported[0].Caption, "Search Report");
    // Once answered yes, the report for "the" is shown, after one question.
    EXPECT_EQ(reported[0].Text, Dialog.Search().ReportPage("the"));

    Messages.AnswerQuestions(false);
    IncludeAll().click();
    // Choice 1 narrows the search to 1000 results or fewer, so the report is shown without a
    // question and the false answer is never asked for.
    BookChoices().setCurrentIndex(1);
    Find(QStringLiteral("the"));
    ASSERT_LE(Dialog.Search().Results().size(), 1000U);
    EXPECT_EQ(ShownPages([&] { Button("ReportBtn").click(); }).size(), 1U);
    EXPECT_TRUE(Messages.TakeQuestions().empty());
    EXPECT_TRUE(Messages.Take().empty());
}

TEST_F(SearchDialog, GotoAndEmailCloseTheDialogWithTheirRequest) {
    Open(Extras);
    Find(QStringLiteral("the"));
    // Goto with no row selected does nothing and the dialog stays open.
    Button("GotoBtn").click();
    EXPECT_TRUE(Dialog.isVisible()) << "no line selected";

    Select(1);
    const std::string_view record = Dialog.Search().Store().Record(Dialog.Search().Results()[1]);
    Button("GotoBtn").click();
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Dialog.GotoRequested());
    EXPECT_FALSE(Dialog.MailRequested());
    // The book and the text to find are those ResultGoto makes from the selected result's record.
    EXPECT_EQ(Dialog.GotoBook(), ResultGoto(Extras, record)->Book);
    EXPECT_EQ(Dialog.GotoFindText(), ResultGoto(Extras, record)->FindText);

    Dialog.show(); // each showing starts without requests, the results as they were
    EXPECT_FALSE(Dialog.GotoRequested());
    EXPECT_EQ(ListedLines(), ExpectedLines());
    Select(1);
    Button("EmailBtn").click();
    // Email closes the dialog too, with a mail request only, its text that of ResultMailText for
    // the record.
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_TRUE(Dialog.MailRequested());
    EXPECT_FALSE(Dialog.GotoRequested());
    EXPECT_EQ(Dialog.MailText(), ResultMailText(Extras, record));
}

TEST_F(SearchDialog, CancelAndEscapeCloseTheDialog) {
    Open(Extras);
    for (const bool escape : {false, true}) {
        // Each pass starts from a fresh showing, so the result and requests are that pass's own.
        Dialog.show();
        if (escape)
            QTest::keyClick(&Button("FindBtn"), Qt::Key_Escape);
        else
            Button("CancelBtn").click();
        EXPECT_FALSE(Dialog.isVisible()) << escape;
        EXPECT_EQ(Dialog.result(), QDialog::Rejected) << escape;
        EXPECT_FALSE(Dialog.GotoRequested() || Dialog.MailRequested()) << escape;
    }
}

} // namespace
} // namespace mirtovan
