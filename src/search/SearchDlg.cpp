// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchDlg.h"

#include "data/TextRoutines.h"
#include "platform/MessageBox.h"
#include "search/SearchStore.h"
#include "ui/browser/InformationDlg.h"
#include "ui/widgets/GradBtn.h"
#include "ui/widgets/Windows1252.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QBitmap>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QValidator>

#include <exception>
#include <vector>

namespace mirtovan {

// The results list's lines; a model, so that the list view lays out thousands of lines of one height
// without measuring each.
class ResultListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // A flat list: only the invisible root has rows, so any valid parent reports 0, as Qt requires
    // of list models.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(Lines.size());
    }

    // Only the display role carries text. Other roles, and rows at or past the end, give an empty
    // QVariant, which is what the delegate's index.data() receives for them.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
            return {};
        return Lines[static_cast<std::size_t>(index.row())];
    }

    // Announces exactly one new last row around the push, so attached views add that row without a
    // reset. With 3 lines held, row is 3 and the new line becomes row 3.
    void Append(QString line) {
        const int row = rowCount();
        beginInsertRows({}, row, row);
        Lines.push_back(std::move(line));
        endInsertRows();
    }

    // Uses a model reset rather than removing rows one by one. The early return means clearing an
    // already empty list sends no reset signals to the view.
    void Clear() {
        if (Lines.empty())
            return;
        beginResetModel();
        Lines.clear();
        endResetModel();
    }

private:
    // Row i shows Lines[i], already converted from Windows-1252 by AppendResultLine.
    std::vector<QString> Lines;
};

namespace {

// Characters that a search text never holds: the search box refuses them, typed or pasted.
constexpr std::string_view RefusedSearchChars = "\"*,<>[]{|}";

// Returning Invalid makes the line edit refuse the whole edit. A paste holding one refused
// character is therefore dropped entirely, not filtered.
class SearchTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    // Only characters below 0x80 are compared, since every refused character is ASCII and the cast
    // to char is exact there. For example, "abc*" finds '*' and is Invalid. Empty input is
    // Acceptable.
    State validate(QString& input, int&) const override {
        for (const QChar c : input)
            if (c.unicode() < 0x80 &&
                RefusedSearchChars.find(static_cast<char>(c.unicode())) != std::string_view::npos)
                return Invalid;
        return Acceptable;
    }
};

// Draws each result line as the list's owner would: the background (selection colours for the selected
// line), the magnifier picture with white transparent, then the text beside it.
class ResultItemDelegate : public QStyledItemDelegate {
public:
    // The picture may be null when the resource is missing; paint then starts the text at the
    // item's left edge.
    ResultItemDelegate(QPixmap picture, QObject* parent)
        : QStyledItemDelegate(parent), Picture(std::move(picture)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        // A disabled list takes the Disabled group before active or inactive is considered, so the
        // list drawn before any results uses disabled colours.
        const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                                   : QPalette::Inactive;
        const QRect area = option.rect;
        painter->fillRect(area, option.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));
        int textLeft = area.left();
        if (!Picture.isNull()) {
            // The picture sits 2 px in and 1 px down; the text starts 8 px past its width. For a
            // 16-px-wide picture at left 0, the text begins at 24.
            painter->drawPixmap(area.left() + 2, area.top() + 1, Picture);
            textLeft += qRound(Picture.deviceIndependentSize().width()) + 8;
        }
        painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        // The rectangle runs only to the item's right edge and the flag keeps one line, so a long
        // result is clipped at the list's edge.
        painter->drawText(QRect(textLeft, area.top(), area.right() - textLeft, area.height()),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, index.data().toString());
        // The focus frame is drawn over the whole item, given the same background the item was
        // filled with, so the style can choose a frame colour that shows against it.
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Copies just the QStyleOption part of the view option (state, palette, rect, font)
            // into the focus option.
            focus.QStyleOption::operator=(option);
            focus.rect = area;
            focus.backgroundColor =
                option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
            QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter);
        }
    }

    // Every row reports ResultItemHeight, matching setUniformItemSizes, so the view can place any
    // row from its index alone.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), TSearchDlg::ResultItemHeight};
    }

private:
    QPixmap Picture;
};

// createMaskFromColor(Qt::white) turns every white pixel transparent. A missing resource gives a
// null pixmap, which is returned unmasked.
QPixmap ResultPicture() {
    QPixmap picture(QStringLiteral(":/app/search_result.png"));
    if (!picture.isNull())
        picture.setMask(picture.createMaskFromColor(Qt::white));
    return picture;
}

// Strips the mnemonic marker for accessible names; "&Find Now" becomes "Find Now".
QString WithoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

// shape is a QFrame shape ORed with a shadow, for example Box | Raised or HLine | Sunken.
QFrame* MakeBevel(QWidget* parent, const char* name, QRect place, int shape, const char* accessibleName) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QLatin1String(name));
    bevel->setGeometry(place);
    bevel->setFrameStyle(shape);
    bevel->setAccessibleName(QLatin1String(accessibleName));
    return bevel;
}

// Labels size themselves to their text, as the result count's grows.
QLabel* MakeLabel(QWidget* parent, const char* name, QPoint place, const char* caption) {
    auto* label = new QLabel(QLatin1String(caption), parent);
    label->setObjectName(QLatin1String(name));
    label->move(place);
    // Fits the label to its current text; SetResultsLabel calls adjustSize again after each change
    // of text.
    label->adjustSize();
    label->setAccessibleName(WithoutMnemonic(label->text()));
    return label;
}

// Not auto-default: Enter in the search box runs Find Now through its key handler, and Enter anywhere else
// must not press some default button; a focused gradient button clicks itself on Enter.
TGradBtn* MakeButton(QWidget* parent, const char* name, QRect place, const char* caption) {
    auto* button = new TGradBtn(QLatin1String(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    button->setAccessibleName(WithoutMnemonic(button->text()));
    return button;
}

} // namespace

// Every widget is placed at fixed pixel geometry inside a fixed-size dialog. The book choice list
// starts disabled because Include All starts checked. The result list and the four result buttons
// stay disabled until a search has listed its lines.
TSearchDlg::TSearchDlg(TInformationDlg& information, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Information(information) {
    setObjectName(QStringLiteral("SearchDlg"));
    setWindowTitle(FromWindows1252(SearchCaption));
    setFixedSize(337, 385);
    QFont dialogFont(QStringLiteral("Tahoma"));
    dialogFont.setPointSize(8);
    setFont(dialogFont);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    SearchBorderBevel =
        MakeBevel(this, "SearchBorderBevel", {8, 8, 233, 145}, QFrame::Box | QFrame::Raised, "Search part");
    SearchLabel = MakeLabel(this, "SearchLabel", {16, 16}, "&Search Text");

    SearchCombo = new QComboBox(this);
    SearchCombo->setObjectName(QStringLiteral("SearchCombo"));
    SearchCombo->setGeometry(16, 32, 217, 21);
    SearchCombo->setEditable(true);
    // The history is kept by Find Now, in its own order and spelling.
    SearchCombo->setInsertPolicy(QComboBox::NoInsert);
    // The combo is the validator's parent, so the validator is deleted with it.
    SearchCombo->setValidator(new SearchTextValidator(SearchCombo));
    SearchCombo->setAccessibleName(QStringLiteral("Search Text"));
    SearchCombo->lineEdit()->setAccessibleName(SearchCombo->accessibleName());
    // Key presses can reach the combo itself or its inner line edit, so both are filtered to route
    // Enter through SearchComboKeyPress.
    SearchCombo->installEventFilter(this);
    SearchCombo->lineEdit()->installEventFilter(this);
    SearchLabel->setBuddy(SearchCombo);

    SearchBevel =
        MakeBevel(this, "SearchBevel", {16, 65, 217, 2}, QFrame::HLine | QFrame::Sunken, "Separator");
    ContentsLabel = MakeLabel(this, "ContentsLabel", {16, 78}, "&Contained In :");

    ContainCombo = new QComboBox(this);
    ContainCombo->setObjectName(QStringLiteral("ContainCombo"));
    ContainCombo->setGeometry(16, 94, 217, 21);
    ContainCombo->setMaxVisibleItems(12);
    // Stays disabled while Include All is checked, which it is from creation.
    ContainCombo->setEnabled(false);
    ContainCombo->setAccessibleName(QStringLiteral("Contained In"));
    ContentsLabel->setBuddy(ContainCombo);

    IncludeAllCheck = new QCheckBox(this);
    IncludeAllCheck->setObjectName(QStringLiteral("IncludeAllCheck"));
    IncludeAllCheck->setGeometry(16, 120, 14, 17);
    IncludeAllCheck->setChecked(true);
    IncludeAllCheck->setAccessibleName(QStringLiteral("Include All"));
    // Connected to clicked, not toggled, so a programmatic setChecked does not run the handler;
    // CheckIncludeAll and IncludeLabelClick call IncludeAllCheckClick themselves.
    connect(IncludeAllCheck, &QCheckBox::clicked, this, &TSearchDlg::IncludeAllCheckClick);

    IncludeLabel = MakeLabel(this, "IncludeLabel", {33, 121}, "Include &All.");
    IncludeLabel->setBuddy(IncludeAllCheck);
    // The filter sees mouse releases on the label, so clicking the caption toggles the box.
    IncludeLabel->installEventFilter(this);

    FindBtn = MakeButton(this, "FindBtn", {248, 8, 81, 23}, "&Find Now");
    connect(FindBtn, &QPushButton::clicked, this, &TSearchDlg::FindBtnClick);
    ResetBtn = MakeButton(this, "GradBtn2", {248, 40, 81, 23}, "&Reset");
    // ResetStopBtnClick stops a running build or listing and clears the results, the book choice
    // and the search box.
    connect(ResetBtn, &QPushButton::clicked, this, &TSearchDlg::ResetStopBtnClick);
    CancelBtn = MakeButton(this, "CancelBtn", {248, 72, 81, 23}, "&Cancel");
    connect(CancelBtn, &QPushButton::clicked, this, &TSearchDlg::CancelBtnClick);

    MiddleSepBevel =
        MakeBevel(this, "MiddleSepBevel", {8, 160, 321, 2}, QFrame::HLine | QFrame::Sunken, "Separator");
    // Shows NoResultsLabel, disabled, until a search reports its count.
    ResultsLabel = MakeLabel(this, "ResultsLabel", {9, 168}, NoResultsLabel.data());
    ResultsLabel->setEnabled(false);

    ResultLines = new ResultListModel(this);
    ResultList = new QListView(this);
    ResultList->setObjectName(QStringLiteral("ResultList"));
    ResultList->setGeometry(8, 184, 321, 153);
    ResultList->setModel(ResultLines);
    ResultList->setItemDelegate(new ResultItemDelegate(ResultPicture(), ResultList));
    // The list can trust one height for every row, because the delegate's sizeHint returns
    // ResultItemHeight for all.
    ResultList->setUniformItemSizes(true);
    // A line longer than the list is cut at its edge, as in a plain list box.
    ResultList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ResultList->setSelectionMode(QAbstractItemView::SingleSelection);
    ResultList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Stays disabled until RunSearch has appended every line and enables it.
    ResultList->setEnabled(false);
    ResultList->setAccessibleName(QStringLiteral("Search results"));
    // A double click opens the selected line's page, the same as pressing View.
    connect(ResultList, &QListView::doubleClicked, this, &TSearchDlg::ResultListDblClick);

    BottomSepBevel =
        MakeBevel(this, "BottomSepBevel", {8, 344, 321, 2}, QFrame::HLine | QFrame::Sunken, "Separator");

    ReportBtn = MakeButton(this, "ReportBtn", {14, 355, 75, 23}, "&Report");
    connect(ReportBtn, &QPushButton::clicked, this, &TSearchDlg::ReportBtnClick);
    EmailBtn = MakeButton(this, "EmailBtn", {94, 355, 75, 23}, "&Email");
    connect(EmailBtn, &QPushButton::clicked, this, &TSearchDlg::EmailBtnClick);
    ViewBtn = MakeButton(this, "ViewBtn", {174, 355, 75, 23}, "&View");
    connect(ViewBtn, &QPushButton::clicked, this, &TSearchDlg::ViewBtnClick);
    GotoBtn = MakeButton(this, "GotoBtn", {254, 355, 75, 23}, "&Goto");
    connect(GotoBtn, &QPushButton::clicked, this, &TSearchDlg::GotoBtnClick);
    // All four buttons are set together through the same call the session uses.
    SetResultButtonsEnabled(false);

    // Each widget is linked to the next in the list, so 11 widgets make 10 setTabOrder calls,
    // starting from Cancel. The const_cast is there because setTabOrder takes non-const pointers.
    const QWidget* tabOrder[] = {CancelBtn, SearchCombo, IncludeAllCheck, ResultList, ContainCombo, FindBtn,
                                 ResetBtn,  GotoBtn,     ViewBtn,         ReportBtn,  EmailBtn};
    for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        setTabOrder(const_cast<QWidget*>(tabOrder[i]), const_cast<QWidget*>(tabOrder[i + 1]));

    // On from creation: its first event finds no plug-in database handed over and only stops.
    Timer.setObjectName(QStringLiteral("Timer"));
    // Single-shot, so each start gives one BuildSearchStore call after BuildDelayMs. PrepareSearch
    // starts it again once a source has been handed over.
    Timer.setSingleShot(true);
    Timer.setInterval(BuildDelayMs);
    connect(&Timer, &QTimer::timeout, this, &TSearchDlg::TimerTimer);
    Timer.start();
}

TSearchDlg::~TSearchDlg() = default;

// After PrepareSearch the list holds the collection's name plus one entry per book. One entry or
// fewer means it was never prepared, or was cleared by a reset.
bool TSearchDlg::NeedsPreparing() const {
    return ContainCombo->count() <= 1;
}

// Entry 0 is the collection's name, for all books; entry i is book i's short title, and RunSearch
// receives the chosen index as the book. The books are not listed when the list is not a
// collection, but the session is still given the source. The timer is restarted so the store is
// built after the delay, outside this call.
void TSearchDlg::PrepareSearch(std::string applicationPath, ModuleHandle library, const BookList& books) {
    if (IsCollection(books.Collection())) {
        const CollectionInfo& info = *FindCollection(books.Collection());
        ContainCombo->addItem(FromWindows1252(info.PlainName));
        for (int index = 0; index < books.Count(); ++index)
            ContainCombo->addItem(FromWindows1252(books.ShortTitle(index, info.ScopeListTitleWidth)));
    }
    Session.SetSearchSource(std::move(applicationPath), library, books);
    Timer.start();
}

void TSearchDlg::ResetSearch() {
    Session.ResetSearch(*this);
}

void TSearchDlg::reject() {
    // The stop is asked for first, so a build or listing running inside ProcessPendingEvents sees
    // it at its next check.
    Session.RequestStop();
    QDialog::reject();
}

// Centres the frame on the available area of the screen the dialog is on, after the base class has
// handled the show.
void TSearchDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QScreen* shown = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(shown->availableGeometry().center());
        move(frame.topLeft());
    }
    FormShow();
}

void TSearchDlg::FormShow() {
    // Clears any Goto, Email or stop requests left over from the last time the dialog was shown.
    Session.ClearRequests();
    SearchCombo->setFocus();
    // Selects entry 0 when entries exist but none is current.
    if (ContainCombo->count() > 0 && ContainCombo->currentIndex() < 0)
        ContainCombo->setCurrentIndex(0);
}

bool TSearchDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == SearchCombo || watched == SearchCombo->lineEdit()))
        return SearchComboKeyPress(static_cast<const QKeyEvent&>(*event));
    // The label is acted on only for a left-button release inside it, so pressing and dragging off
    // does nothing. Returning false lets the label still get the event.
    if (event->type() == QEvent::MouseButtonRelease && watched == IncludeLabel) {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (mouse.button() == Qt::LeftButton && IncludeLabel->rect().contains(mouse.position().toPoint()))
            IncludeLabelClick();
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

// The refused characters are kept out by the box's validator; Enter runs Find Now.
bool TSearchDlg::SearchComboKeyPress(const QKeyEvent& event) {
    // Other keys return false, so the combo handles them as usual.
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    // Focus moves to Find Now before searching, as a click on the button would move it.
    FindBtn->setFocus();
    FindBtnClick();
    return true;
}

void TSearchDlg::FindBtnClick() {
    // Trimmed and in Windows-1252. Under three bytes, such as "ab", the box is cleared and no
    // search runs.
    const std::string text = Trim(ToWindows1252(SearchCombo->currentText()));
    if (text.size() < 3) {
        SearchCombo->clearEditText();
        SearchCombo->setFocus();
        return;
    }
    const std::string upperText = SearchUpperCase(text);
    // History entries are compared after SearchUpperCase, so "Prayer" after "prayer" adds nothing
    // and the first spelling stays.
    bool known = false;
    for (int i = 0; i < SearchCombo->count() && !known; ++i)
        known = SearchUpperCase(ToWindows1252(SearchCombo->itemText(i))) == upperText;
    if (!known)
        SearchCombo->addItem(FromWindows1252(text));
    // currentIndex is -1 when the list is empty; clamping gives 0, all books.
    Session.RunSearch(text, std::max(ContainCombo->currentIndex(), 0), *this);
}

void TSearchDlg::ResetStopBtnClick() {
    Session.ResetStop(*this);
}

void TSearchDlg::CancelBtnClick() {
    reject();
}

void TSearchDlg::IncludeAllCheckClick() {
    // Checked disables the list and selects entry 0, so the search covers every book; unchecked
    // lets a single book be chosen.
    ContainCombo->setEnabled(!IncludeAllCheck->isChecked());
    if (IncludeAllCheck->isChecked() && ContainCombo->count() > 0)
        ContainCombo->setCurrentIndex(0);
}

void TSearchDlg::IncludeLabelClick() {
    // toggle() emits toggled, not clicked, so the handler is called directly.
    IncludeAllCheck->toggle();
    IncludeAllCheckClick();
}

void TSearchDlg::TimerTimer() {
    // Each timeout only tries; the session returns at once unless a library and a collection are
    // set and the store is empty.
    Session.BuildSearchStore(*this);
}

void TSearchDlg::ResultListDblClick() {
    ViewBtnClick();
}

int TSearchDlg::SelectedLine() const {
    const QModelIndexList selected = ResultList->selectionModel()->selectedIndexes();
    // -1 when nothing is selected; single selection gives at most one index.
    return selected.isEmpty() ? -1 : selected.front().row();
}

void TSearchDlg::ShowSearchPage(std::string page, std::string_view caption) {
    ShowInformationPage(Information, std::move(page), FromWindows1252(caption));
}

// Marks the page with the search box's text at the time of the click, which may differ from the
// text searched. No page (a line past the results) shows nothing, and any std::exception while
// building becomes one error message.
void TSearchDlg::ViewBtnClick() {
    const int line = SelectedLine();
    if (line < 0)
        return;
    try {
        auto page =
            Session.ViewPage(static_cast<std::size_t>(line), ToWindows1252(SearchCombo->currentText()));
        if (page)
            ShowSearchPage(std::move(*page), SearchViewCaption);
    } catch (const std::exception&) {
        ShowMessage(MessageIcon::Error, std::string(SearchPageFailedMessage));
    }
}

void TSearchDlg::ReportBtnClick() {
    // Nothing to report while the list is empty; a No to the session's question also stops here.
    if (ResultLines->rowCount() == 0)
        return;
    if (Session.ReportNeedsQuestion() && !AskYesNo(std::string(ReportQuestion)))
        return;
    try {
        ShowSearchPage(Session.ReportPage(ToWindows1252(SearchCombo->currentText())), SearchReportCaption);
    } catch (const std::exception&) {
        ShowMessage(MessageIcon::Error, std::string(SearchPageFailedMessage));
    }
}

void TSearchDlg::GotoBtnClick() {
    const int line = SelectedLine();
    // The dialog closes as Accepted only when the session recorded a target. A record whose book
    // field is not a decimal number keeps the dialog open.
    if (line >= 0 && Session.RequestGoto(static_cast<std::size_t>(line)))
        accept();
}

void TSearchDlg::EmailBtnClick() {
    const int line = SelectedLine();
    // Closes as Accepted once the session holds the mail text of the selected line.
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
    // An invalid clock (the first call) always pumps. With an interval of 100 ms, a call 40 ms
    // after the last pump returns at once.
    if (PumpClock.isValid() && PumpClock.elapsed() < PumpIntervalMs)
        return;
    QCoreApplication::processEvents();
    // The clock restarts after the pump, so the interval is counted from the end of the last pump.
    PumpClock.start();
}

void TSearchDlg::ClearResultList() {
    ResultLines->Clear();
}

void TSearchDlg::AppendResultLine(const std::string& line) {
    // The core's Windows-1252 line is converted once here and kept as QString in the model.
    ResultLines->Append(FromWindows1252(line));
}

void TSearchDlg::SetResultListEnabled(bool enabled) {
    ResultList->setEnabled(enabled);
}

void TSearchDlg::SetResultsLabel(const std::string& text, bool enabled) {
    ResultsLabel->setText(FromWindows1252(text));
    // Resized so a longer count, such as "Found : 12345.", is not clipped.
    ResultsLabel->adjustSize();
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
    // setChecked emits no clicked, so the handler is run to disable the book list and select entry
    // 0.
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
