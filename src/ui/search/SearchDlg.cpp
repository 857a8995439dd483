// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/search/SearchDlg.h"

#include "data/TextRoutines.h"
#include "platform/MessageBox.h"
#include "search/SearchStore.h"
#include "ui/browser/InformationDlg.h"
#include "ui/search/ResultList.h"
#include "ui/widgets/DialogControls.h"
#include "ui/widgets/GradBtn.h"
#include "ui/widgets/Windows1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QValidator>

#include <exception>

namespace mirtovan {

namespace {

// Characters that a search text never holds: the search box refuses them, typed or pasted.
constexpr std::string_view RefusedSearchChars = "\"*,<>[]{|}";

// Rejects the whole input when it holds any refused character. For example, a pasted "a,b" is
// refused outright rather than having its comma dropped.
class SearchTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        // Only characters below 0x80 are checked, so the cast to char cannot fold a wider
        // character onto a refused ASCII one.
        for (const QChar c : input)
            if (c.unicode() < 0x80 &&
                RefusedSearchChars.find(static_cast<char>(c.unicode())) != std::string_view::npos)
                return Invalid;
        return Acceptable;
    }
};

} // namespace

TSearchDlg::TSearchDlg(TInformationDlg& information, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Information(information) {
    // The helper fixes the size, so the minimum and maximum limits set just below undo that to let
    // the dialog grow.
    SetUpFixedDialog(*this, "SearchDlg", FromWindows1252(SearchCaption), DesignSize);
    // The design's size is the least; the results list takes whatever the user adds.
    setMinimumSize(DesignSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(true);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    SearchBorderBevel =
        MakeBevel(this, "SearchBorderBevel", {8, 8, 233, 145}, QFrame::Box | QFrame::Raised, "Search part");
    SearchLabel = MakeLabel(this, "SearchLabel", {16, 16}, QStringLiteral("&Search Text"));

    SearchCombo = new QComboBox(this);
    SearchCombo->setObjectName(QStringLiteral("SearchCombo"));
    SearchCombo->setGeometry(16, 32, 217, 21);
    SearchCombo->setEditable(true);
    // The history is kept by Find Now, in its own order and spelling.
    SearchCombo->setInsertPolicy(QComboBox::NoInsert);
    // The validator is parented to the combo box and is deleted with it.
    SearchCombo->setValidator(new SearchTextValidator(SearchCombo));
    SearchCombo->setAccessibleName(QStringLiteral("Search Text"));
    SearchCombo->lineEdit()->setAccessibleName(SearchCombo->accessibleName());
    // Both are filtered: when the box has focus, key presses may arrive at its line edit rather
    // than at the combo itself.
    SearchCombo->installEventFilter(this);
    SearchCombo->lineEdit()->installEventFilter(this);
    SearchLabel->setBuddy(SearchCombo);

    SearchBevel =
        MakeBevel(this, "SearchBevel", {16, 65, 217, 2}, QFrame::HLine | QFrame::Sunken, "Separator");
    ContentsLabel = MakeLabel(this, "ContentsLabel", {16, 78}, QStringLiteral("&Contained In :"));

    ContainCombo = new QComboBox(this);
    ContainCombo->setObjectName(QStringLiteral("ContainCombo"));
    ContainCombo->setGeometry(16, 94, 217, 21);
    ContainCombo->setMaxVisibleItems(12);
    // It starts disabled because Include All starts checked, and it is only enabled once that box
    // is cleared.
    ContainCombo->setEnabled(false);
    ContainCombo->setAccessibleName(QStringLiteral("Contained In"));
    ContentsLabel->setBuddy(ContainCombo);

    IncludeAllCheck = new QCheckBox(this);
    IncludeAllCheck->setObjectName(QStringLiteral("IncludeAllCheck"));
    IncludeAllCheck->setGeometry(16, 120, 14, 17);
    IncludeAllCheck->setChecked(true);
    IncludeAllCheck->setAccessibleName(QStringLiteral("Include All"));
    // The slot is on clicked rather than toggled, so setChecked in code does not run the handler;
    // code that sets the box calls the handler itself.
    connect(IncludeAllCheck, &QCheckBox::clicked, this, &TSearchDlg::IncludeAllCheckClick);

    // Beside the book choice and the Include All box, where they have room in the search part: the
    // scope of every installed collection, and a search for all the words in any order.
    AllCollectionsCheck = new QCheckBox(QStringLiteral("All c&ollections"), this);
    AllCollectionsCheck->setObjectName(QStringLiteral("AllCollectionsCheck"));
    AllCollectionsCheck->setGeometry(112, 76, 121, 17);
    AllCollectionsCheck->setToolTip(QStringLiteral("Search every installed collection at once"));
    connect(AllCollectionsCheck, &QCheckBox::clicked, this, &TSearchDlg::AllCollectionsCheckClick);
    WordsCheck = new QCheckBox(QStringLiteral("All &words"), this);
    WordsCheck->setObjectName(QStringLiteral("WordsCheck"));
    WordsCheck->setGeometry(128, 120, 105, 17);
    WordsCheck->setToolTip(QStringLiteral("Find records that hold every word, in any order"));

    IncludeLabel = MakeLabel(this, "IncludeLabel", {33, 121}, QStringLiteral("Include &All."));
    IncludeLabel->setBuddy(IncludeAllCheck);
    // Filtered so that a click on the label toggles the box (see eventFilter).
    IncludeLabel->installEventFilter(this);

    FindBtn = MakeButton(this, "FindBtn", {248, 8, 81, 23}, QStringLiteral("&Find Now"));
    connect(FindBtn, &QPushButton::clicked, this, &TSearchDlg::FindBtnClick);
    ResetBtn = MakeButton(this, "GradBtn2", {248, 40, 81, 23}, QStringLiteral("&Reset"));
    connect(ResetBtn, &QPushButton::clicked, this, &TSearchDlg::ResetStopBtnClick);
    CancelBtn = MakeButton(this, "CancelBtn", {248, 72, 81, 23}, QStringLiteral("&Cancel"));
    connect(CancelBtn, &QPushButton::clicked, this, &TSearchDlg::CancelBtnClick);

    MiddleSepBevel =
        MakeBevel(this, "MiddleSepBevel", {8, 160, 321, 2}, QFrame::HLine | QFrame::Sunken, "Separator");
    ResultsLabel = MakeLabel(this, "ResultsLabel", {9, 168}, FromWindows1252(NoResultsLabel));
    ResultsLabel->setEnabled(false);

    Results = new ResultList(this);
    Results->setObjectName(QStringLiteral("ResultList"));
    Results->setGeometry(8, 184, 321, 153);
    Results->setEnabled(false);
    Results->setAccessibleName(QStringLiteral("Search results"));
    connect(Results, &ResultList::doubleClicked, this, &TSearchDlg::ResultListDblClick);

    BottomSepBevel =
        MakeBevel(this, "BottomSepBevel", {8, 344, 321, 2}, QFrame::HLine | QFrame::Sunken, "Separator");

    ReportBtn = MakeButton(this, "ReportBtn", {14, 355, 75, 23}, QStringLiteral("&Report"));
    connect(ReportBtn, &QPushButton::clicked, this, &TSearchDlg::ReportBtnClick);
    EmailBtn = MakeButton(this, "EmailBtn", {94, 355, 75, 23}, QStringLiteral("&Email"));
    connect(EmailBtn, &QPushButton::clicked, this, &TSearchDlg::EmailBtnClick);
    ViewBtn = MakeButton(this, "ViewBtn", {174, 355, 75, 23}, QStringLiteral("&View"));
    connect(ViewBtn, &QPushButton::clicked, this, &TSearchDlg::ViewBtnClick);
    GotoBtn = MakeButton(this, "GotoBtn", {254, 355, 75, 23}, QStringLiteral("&Goto"));
    connect(GotoBtn, &QPushButton::clicked, this, &TSearchDlg::GotoBtnClick);
    SetResultButtonsEnabled(false);

    // Tab order runs from Cancel through the search part, the list and the buttons; each
    // neighbouring pair is linked in turn.
    const QWidget* tabOrder[] = {CancelBtn,  SearchCombo, IncludeAllCheck, WordsCheck, AllCollectionsCheck,
                                 Results,    ContainCombo, FindBtn,       ResetBtn,   GotoBtn,
                                 ViewBtn,    ReportBtn,   EmailBtn};
    for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        setTabOrder(const_cast<QWidget*>(tabOrder[i]), const_cast<QWidget*>(tabOrder[i + 1]));

    // On from creation: its first event finds no plug-in database handed over and only stops.
    Timer.setObjectName(QStringLiteral("Timer"));
    // Single-shot: each start gives one build attempt, and PrepareSearch starts it again for the
    // real build.
    Timer.setSingleShot(true);
    Timer.setInterval(BuildDelayMs);
    connect(&Timer, &QTimer::timeout, this, &TSearchDlg::TimerTimer);
    Timer.start();
}

TSearchDlg::~TSearchDlg() = default;

// True when at most the collection's name is listed, that is, no book titles.
bool TSearchDlg::NeedsPreparing() const {
    return ContainCombo->count() <= 1;
}

void TSearchDlg::PrepareSearch(std::string applicationPath, ModuleHandle library, const BookList& books,
                               std::vector<CollectionSource> others) {
    // Only an open collection fills the list; the lookup result is dereferenced on the assumption
    // that a known id is always found.
    if (IsCollection(books.Collection())) {
        const CollectionInfo& info = *FindCollection(books.Collection());
        ContainCombo->addItem(FromWindows1252(info.PlainName));
        // A book at index i lands at entry i + 1, after the collection's name at entry 0.
        for (int index = 0; index < books.Count(); ++index)
            ContainCombo->addItem(
                FromStoredText(books.ShortTitle(index, info.ScopeListTitleWidth), books.TextForm()));
    }
    Session.SetSearchSource(std::move(applicationPath), library, books);
    AllCollectionsCheck->setEnabled(!others.empty());
    // With no other collections, the scope box is both disabled and unchecked. setChecked emits no
    // clicked signal, so the handler is run by hand to enable Include All and its label again.
    if (others.empty()) {
        AllCollectionsCheck->setChecked(false);
        AllCollectionsCheckClick();
    }
    Session.SetOtherCollections(std::move(others));
    // Restarting the timer puts the build BuildDelayMs after this call.
    Timer.start();
}

void TSearchDlg::ResetSearch() {
    Session.ResetSearch(*this);
}

void TSearchDlg::reject() {
    // The stop is asked before closing so that a build or listing still pumping events sees it and
    // ends.
    Session.RequestStop();
    QDialog::reject();
}

void TSearchDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The controls keep their design places against the top left, the buttons beside the search part
    // against the right edge and the result buttons against the bottom; the list and the lines around it
    // grow.
    const int wider = width() - DesignSize.width();
    const int taller = height() - DesignSize.height();
    for (TGradBtn* button : {FindBtn, ResetBtn, CancelBtn})
        button->move(248 + wider, button->y());
    MiddleSepBevel->resize(321 + wider, MiddleSepBevel->height());
    Results->resize(321 + wider, 153 + taller);
    BottomSepBevel->setGeometry(8, 344 + taller, 321 + wider, BottomSepBevel->height());
    for (TGradBtn* button : {ReportBtn, EmailBtn, ViewBtn, GotoBtn})
        button->move(button->x(), 355 + taller);
}

void TSearchDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(*this);
    FormShow();
}

void TSearchDlg::FormShow() {
    // Clears any goto or mail request, so one left from an earlier showing is not carried out
    // again.
    Session.ClearRequests();
    SearchCombo->setFocus();
    // With entries listed but none chosen, the whole collection (entry 0) is chosen.
    if (ContainCombo->count() > 0 && ContainCombo->currentIndex() < 0)
        ContainCombo->setCurrentIndex(0);
}

bool TSearchDlg::eventFilter(QObject* watched, QEvent* event) {
    // For the search box the key handler's answer decides whether the key is consumed.
    if (event->type() == QEvent::KeyPress && (watched == SearchCombo || watched == SearchCombo->lineEdit()))
        return SearchComboKeyPress(static_cast<const QKeyEvent&>(*event));
    if (event->type() == QEvent::MouseButtonRelease && watched == IncludeLabel) {
        // A release counts as a click only with the left button and inside the label. false is
        // returned so the label still sees the event.
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (mouse.button() == Qt::LeftButton && IncludeLabel->rect().contains(mouse.position().toPoint()))
            IncludeLabelClick();
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

// The refused characters are kept out by the box's validator; Enter runs Find Now.
bool TSearchDlg::SearchComboKeyPress(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    // Focus moves to Find Now first, as if the button itself had been pressed.
    FindBtn->setFocus();
    FindBtnClick();
    return true;
}

// The search text is UTF-8: each collection reads it by its own rule (an original collection finds nothing
// for a character its text cannot hold).
void TSearchDlg::FindBtnClick() {
    const std::string text = Trim(SearchCombo->currentText().toStdString());
    // The three-character minimum counts UTF-16 units, not UTF-8 bytes; "éé" is four bytes but two
    // units, so it is cleared and refused.
    if (QString::fromStdString(text).size() < 3) {
        SearchCombo->clearEditText();
        SearchCombo->setFocus();
        return;
    }
    const std::string upperText = SearchUpperCase(text);
    // The history is compared through SearchUpperCase, so a text that differs only by case is not
    // added again and the first spelling is kept.
    bool known = false;
    for (int i = 0; i < SearchCombo->count() && !known; ++i)
        known = SearchUpperCase(SearchCombo->itemText(i).toStdString()) == upperText;
    if (!known)
        SearchCombo->addItem(QString::fromStdString(text));
    Session.SetQueryWords(WordsCheck->isChecked() ? QueryWords::AllWords : QueryWords::WholeText);
    Session.SetScope(AllCollectionsCheck->isChecked() ? SearchScope::AllCollections
                                                      : SearchScope::OpenCollection);
    // An empty book list gives index -1, which becomes 0.
    Session.RunSearch(text, std::max(ContainCombo->currentIndex(), 0), *this);
}

void TSearchDlg::ResetStopBtnClick() {
    Session.ResetStop(*this);
}

void TSearchDlg::CancelBtnClick() {
    reject();
}

// Every collection is searched whole: the book choice is set aside while the scope is on.
void TSearchDlg::AllCollectionsCheckClick() {
    // Turning the scope on forces Include All and locks it with its label. Turning it off unlocks
    // them but leaves Include All checked.
    if (AllCollectionsCheck->isChecked())
        CheckIncludeAll();
    IncludeAllCheck->setEnabled(!AllCollectionsCheck->isChecked());
    IncludeLabel->setEnabled(!AllCollectionsCheck->isChecked());
}

void TSearchDlg::IncludeAllCheckClick() {
    ContainCombo->setEnabled(!IncludeAllCheck->isChecked());
    // Checking Include All returns the list to entry 0, the whole collection.
    if (IncludeAllCheck->isChecked() && ContainCombo->count() > 0)
        ContainCombo->setCurrentIndex(0);
}

void TSearchDlg::IncludeLabelClick() {
    // While the box is disabled (All collections on), a click on the label does nothing.
    if (!IncludeAllCheck->isEnabled())
        return;
    // toggle emits no clicked signal, so the handler is called directly.
    IncludeAllCheck->toggle();
    IncludeAllCheckClick();
}

void TSearchDlg::TimerTimer() {
    Session.BuildSearchStore(*this);
}

void TSearchDlg::ResultListDblClick() {
    ViewBtnClick();
}

void TSearchDlg::ShowSearchPage(std::string page, std::string_view caption) {
    ShowInformationPage(Information, std::move(page), FromWindows1252(caption));
}

void TSearchDlg::ViewBtnClick() {
    const int line = Results->SelectedLine();
    // With nothing selected, View does nothing. An empty page from the session shows nothing, and
    // a thrown error becomes an error message.
    if (line < 0)
        return;
    try {
        auto page =
            Session.ViewPage(static_cast<std::size_t>(line), SearchCombo->currentText().toStdString());
        if (page)
            ShowSearchPage(std::move(*page), SearchViewCaption);
    } catch (const std::exception&) {
        ShowMessage(MessageIcon::Error, std::string(SearchPageFailedMessage));
    }
}

void TSearchDlg::ReportBtnClick() {
    if (Results->Count() == 0)
        return;
    // The question is asked only when the session wants it; answering No leaves without a report.
    if (Session.ReportNeedsQuestion() && !AskYesNo(std::string(ReportQuestion)))
        return;
    try {
        ShowSearchPage(Session.ReportPage(SearchCombo->currentText().toStdString()), SearchReportCaption);
    } catch (const std::exception&) {
        ShowMessage(MessageIcon::Error, std::string(SearchPageFailedMessage));
    }
}

void TSearchDlg::GotoBtnClick() {
    const int line = Results->SelectedLine();
    // The dialog closes only when the session takes the request; the main window then reads the
    // Goto values.
    if (line >= 0 && Session.RequestGoto(static_cast<std::size_t>(line)))
        accept();
}

void TSearchDlg::EmailBtnClick() {
    const int line = Results->SelectedLine();
    if (line >= 0 && Session.RequestMail(static_cast<std::size_t>(line)))
        accept();
}

void TSearchDlg::SetCaption(const std::string& caption) {
    setWindowTitle(FromWindows1252(caption));
}

// Letting events run after every record of a build and every line of a listing would spend nearly all of
// the time laying out and repainting the list again; every PumpIntervalMs the dialog answers the user just
// as soon, and a stop or a newer search is still seen by the core after the very next line.
void TSearchDlg::ProcessPendingEvents() {
    // The first call, with the clock not yet started, runs events at once, and later calls only
    // once PumpIntervalMs has passed. Calls at 0, 5 and 16 ms run events at 0 and 16.
    if (PumpClock.isValid() && PumpClock.elapsed() < PumpIntervalMs)
        return;
    QCoreApplication::processEvents();
    PumpClock.start();
}

void TSearchDlg::ClearResultList() {
    Results->Clear();
}

void TSearchDlg::AppendResultLine(const std::string& line, StoredTextForm form) {
    Results->Append(FromStoredText(line, form));
}

void TSearchDlg::SetResultListEnabled(bool enabled) {
    Results->setEnabled(enabled);
}

void TSearchDlg::SetResultsLabel(const std::string& text, bool enabled) {
    ResultsLabel->setText(FromWindows1252(text));
    // Resizing to the new text keeps a longer count from being cut off; the accessible name
    // follows the text.
    ResultsLabel->adjustSize();
    ResultsLabel->setAccessibleName(ResultsLabel->text());
    ResultsLabel->setEnabled(enabled);
}

void TSearchDlg::SetResultButtonsEnabled(bool enabled) {
    for (TGradBtn* button : {GotoBtn, ViewBtn, EmailBtn, ReportBtn})
        button->setEnabled(enabled);
}

void TSearchDlg::ClearBookChoices() {
    ContainCombo->clear();
}

void TSearchDlg::CheckIncludeAll() {
    // setChecked emits no clicked signal, so the handler is run to disable the book list and
    // return it to entry 0.
    IncludeAllCheck->setChecked(true);
    IncludeAllCheckClick();
}

void TSearchDlg::ClearSearchBox() {
    SearchCombo->clearEditText();
}

void TSearchDlg::FocusSearchBox() {
    SearchCombo->setFocus();
}

} // namespace mirtovan
