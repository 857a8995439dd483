// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search dialog: the search box with its history, the choice of one book, Find Now, Reset and Cancel,
// the results list, and View, Report, Goto and Email of a result; the All words box (every word, in any
// order) and the All collections box (every installed collection, each line naming its collection). One instance lives for the whole run; the
// main window prepares it for the open collection, shows it modally and carries out a goto or mail request
// once it has closed. The search itself (store, build, listing, resets, pages) is the widget-free
// SearchSession; this class gives it its controls.

#include "data/BookList.h"
#include "platform/ResourceModule.h"
#include "search/SearchControls.h"
#include "search/SearchSession.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QKeyEvent;

namespace mirtovan {

class ResultList;
class TGradBtn;
class TInformationDlg;

class TSearchDlg : public QDialog, private SearchControls {
    Q_OBJECT
public:
    // Result pages show in the information view.
    explicit TSearchDlg(TInformationDlg& information, QWidget* parent = nullptr);
    ~TSearchDlg() override;

    // Whether the dialog still needs preparing for the open collection: its book choice list holds at most
    // one entry (after creation, after a reset, or with no collection open).
    bool NeedsPreparing() const;
    // Prepares the dialog for the open collection: the book choice list gets the collection's name (entry 0)
    // and its book titles (entry k book k), the search its source (the application path for the pages'
    // res:// addresses, the open plug-in database, 0 for none), and the store's build starts BuildDelayMs
    // later, while the dialog is shown. With no collection open the list stays empty.
    // others: the other installed collections, which the All collections scope searches too.
    void PrepareSearch(std::string applicationPath, ModuleHandle library, const BookList& books,
                       std::vector<CollectionSource> others = {});

    // Read by the main window once the dialog has closed.
    bool GotoRequested() const { return Session.GotoRequested(); }
    CollectionId GotoCollection() const { return Session.GotoCollection(); }
    int GotoBook() const { return Session.GotoBook(); }
    const std::string& GotoFindText() const { return Session.GotoFindText(); }
    bool MailRequested() const { return Session.MailRequested(); }
    const std::string& MailText() const { return Session.MailText(); }
    StoredTextForm MailTextForm() const { return Session.MailTextForm(); }

    // Back to the empty first state; the open collection changed.
    void ResetSearch();

    const SearchSession& Search() const { return Session; }

    // Esc is Cancel.
    void reject() override;

    static constexpr int BuildDelayMs = 1500;
    // The design's size, and the least the dialog may be made.
    static constexpr QSize DesignSize{337, 385};
    // How often a build or a listing lets the dialog's events run.
    static constexpr int PumpIntervalMs = 15;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // SearchControls
    void SetCaption(const std::string& caption) override;
    void ProcessPendingEvents() override;
    void ClearResultList() override;
    void AppendResultLine(const std::string& line, StoredTextForm form) override;
    void SetResultListEnabled(bool enabled) override;
    void SetResultsLabel(const std::string& text, bool enabled) override;
    void SetResultButtonsEnabled(bool enabled) override;
    void ClearBookChoices() override;
    void CheckIncludeAll() override;
    void ClearSearchBox() override;
    void FocusSearchBox() override;

    // Event handlers.
    void FormShow();
    bool SearchComboKeyPress(const QKeyEvent& event);
    void FindBtnClick();
    void ResetStopBtnClick();
    void CancelBtnClick();
    void AllCollectionsCheckClick();
    void IncludeAllCheckClick();
    void IncludeLabelClick();
    void TimerTimer();
    void ResultListDblClick();
    void ViewBtnClick();
    void ReportBtnClick();
    void GotoBtnClick();
    void EmailBtnClick();

    void ShowSearchPage(std::string page, std::string_view caption);

    TInformationDlg& Information;
    SearchSession Session;

    QFrame* SearchBorderBevel;
    QLabel* SearchLabel;
    QComboBox* SearchCombo;
    QFrame* SearchBevel;
    QLabel* ContentsLabel;
    QComboBox* ContainCombo;
    QCheckBox* IncludeAllCheck;
    QLabel* IncludeLabel;
    QCheckBox* AllCollectionsCheck;
    QCheckBox* WordsCheck;
    TGradBtn* FindBtn;
    TGradBtn* ResetBtn; // "GradBtn2"
    TGradBtn* CancelBtn;
    QFrame* MiddleSepBevel;
    QLabel* ResultsLabel;
    ResultList* Results;
    QFrame* BottomSepBevel;
    TGradBtn* ReportBtn;
    TGradBtn* EmailBtn;
    TGradBtn* ViewBtn;
    TGradBtn* GotoBtn;
    QTimer Timer{this};
    QElapsedTimer PumpClock;
};

} // namespace mirtovan
