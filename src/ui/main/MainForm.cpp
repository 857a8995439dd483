// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/MainForm.h"

#include "data/ProductInfo.h"
#include "platform/MessageBox.h"
#include "ui/browser/DocHostUIHandler.h"
#include "ui/browser/FindBar.h"
#include "ui/browser/InformationDlg.h"
#include "ui/browser/PageStructure.h"
#include "ui/browser/ResScheme.h"
#include "ui/browser/WebBrowser.h"
#include "ui/commands/BookmarkCommands.h"
#include "ui/commands/CollectionCommands.h"
#include "ui/commands/CommandErrors.h"
#include "ui/commands/CopyCommands.h"
#include "ui/commands/ExportCommands.h"
#include "ui/commands/GotoCommands.h"
#include "ui/commands/HelpCommands.h"
#include "ui/commands/InformationCommands.h"
#include "ui/commands/MailCommands.h"
#include "ui/commands/MarkerCommands.h"
#include "ui/commands/PlaceCommands.h"
#include "ui/commands/PrintCommands.h"
#include "ui/commands/SearchCommands.h"
#include "ui/commands/SwitchSetting.h"
#include "ui/commands/UserSettings.h"
#include "ui/commands/ZoomCommands.h"
#include "ui/main/BookTree.h"
#include "ui/main/PageDisplay.h"
#include "ui/main/ToolPanel.h"
#include "ui/widgets/MenuPainter.h"
#include "ui/widgets/PanelSplitter.h"
#include "ui/widgets/Toast.h"
#include "ui/widgets/Windows1252.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace mirtovan {
namespace {

// Shown by FormCreate when any std::exception escapes start-up; the rest of start-up is skipped,
// and the constructor goes on to finish the window.
constexpr char FailedToInitializeMessage[] =
    "Failed to initialize application. Please re-start the application.";

} // namespace

// The order of steps matters: Display needs both Browser (from CreateMainPanel) and the menu's
// items (from Menu.Build); WireCommands needs the menu, the browser, Tools and the tree;
// FormCreate needs the commands that WireCommands makes (Place, Bookmarks).
TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), RegData(std::string(ProductKey)) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Mirtovan."));
    setWindowIcon(QIcon(QStringLiteral(":/app/app_icon.png")));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    RegData.Loaded();

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    // Without auto-fill the palette's Window colour would not be painted, and the grey would not
    // show.
    client->setAutoFillBackground(true);
    QPalette grey = client->palette();
    grey.setColor(QPalette::Window, QColor(206, 206, 206));
    client->setPalette(grey);
    setCentralWidget(client);
    // Tools only gets the menu's commands later, in WireCommands, once Menu.Build has made the
    // actions.
    Tools = new ToolPanel(client);
    CreateMainPanel(client);
    Menu.Build(*menuBar());
    Display = std::make_unique<PageDisplay>(Reading, *Browser, *Menu.miExport, *Menu.miInformation);
    // Each resize of the client area reaches eventFilter, which calls FormResize.
    client->installEventFilter(this);
    // Adds the menu bar's height so that the area under the menu bar starts 448 pixels high.
    resize(685, 448 + menuBar()->sizeHint().height());

    // Each change of the current node restarts this single-shot 5 ms timer, so a burst of
    // selections (a held arrow key, for example) shows only the last page, once.
    TreeChangeDelay.setSingleShot(true);
    TreeChangeDelay.setInterval(TreeChangeDelayMs);
    connect(&TreeChangeDelay, &QTimer::timeout, this, &TMainForm::TreeViewChange);
    connect(TreeView, &QTreeWidget::currentItemChanged, this, [this] { TreeChangeDelay.start(); });
    // After every navigation, the UI handler and the structure script are applied to the new
    // document.
    connect(Browser, &WebBrowser::NavigateComplete, this, &TMainForm::WebBrowserNavigateComplete2);
    WireCommands();
    FormCreate();
    // The window's first exposure, and the mouse's back and forward buttons wherever in the window they are
    // pressed (the page's engine would take them for its own history).
    qApp->installEventFilter(this);

    // What a screen reader says of the two panes (the tool buttons are named by their commands).
    TreeView->setAccessibleName(QStringLiteral("Books"));
    TreeView->setAccessibleDescription(
        QStringLiteral("The books of the open collection; select one to read it"));
    Browser->setAccessibleName(QStringLiteral("Page"));
    Browser->setAccessibleDescription(QStringLiteral("The selected book or page of the open collection"));
}

// The destructor body runs before the member commands and the browser are destroyed, so
// FormDestroy still finds the reading state intact.
TMainForm::~TMainForm() {
    FormDestroy();
}

void TMainForm::CreateMainPanel(QWidget* client) {
    MainPanel = new QFrame(client);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    static_cast<QFrame*>(MainPanel)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    MainPanel->setFont(QFont(QStringLiteral("Tahoma"), 8));
    // A fixed start geometry; FormResize resizes the panel as soon as the client area gets its
    // real size.
    MainPanel->setGeometry(19, 69, 647, 359);

    TreeView = new BookTree(MainPanel);
    // The tree starts at 224 pixels, which lies inside the 200–400 range that SplitterCanResize
    // accepts.
    TreeView->setFixedWidth(224);

    // The splitter asks the window, through this callback, whether each new tree width is allowed.
    Splitter = new PanelSplitter(
        TreeView, [this](int newWidth) { return SplitterCanResize(newWidth); }, MainPanel);
    // The page, with its find bar under it while it is open.
    auto* pageArea = new QWidget(MainPanel);
    Browser = new WebBrowser(pageArea);
    Browser->setObjectName(QStringLiteral("WebBrowser"));
    // The predicate is evaluated when the find bar asks, so it sees the books open at that moment
    // rather than at construction.
    FindInPage = new FindBar(
        *Browser, [this] { return Reading.Books.IsOwn(); }, pageArea);
    auto* pageLayout = new QVBoxLayout(pageArea);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    // A stretch of 1 gives the browser all the height that the find bar does not use.
    pageLayout->addWidget(Browser, 1);
    pageLayout->addWidget(FindInPage);

    auto* layout = new QHBoxLayout(MainPanel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addWidget(TreeView);
    layout->addWidget(Splitter);
    // The page area takes all the width left over; the tree and the splitter keep their own
    // widths.
    layout->addWidget(pageArea, 1);
    // The toast is not added to the layout, so it sits over the panel instead of taking space in
    // it.
    Notice = new Toast(MainPanel);
}

void TMainForm::Wire(QAction* item, std::function<void()> command) {
    connect(item, &QAction::triggered, this, [command = std::move(command)] { RunCommand(command); });
}

// The commands are created in dependency order: Bookmarks needs GotoHadith, Collections needs
// Bookmarks, and Search needs Collections, GotoHadith and Mail; because Search comes after
// Collections, the search-reset hook can only be handed over afterwards.
void TMainForm::WireCommands() {
    ReadingWindow& window = *this;
    Printing = std::make_unique<PrintCommands>(window);
    Information = std::make_unique<InformationCommands>(Reading, window);
    GotoHadith = std::make_unique<GotoCommands>(Reading, window);
    Bookmarks = std::make_unique<BookmarkCommands>(
        Reading, RegData, window, *GotoHadith,
        BookmarkMenu{Menu.BookmarkSeparator, Menu.DeleteBookmarks, Menu.BookmarkItems});
    Collections = std::make_unique<CollectionCommands>(Reading, window, *Bookmarks);
    Marker = std::make_unique<MarkerCommands>(Reading, window);
    Export = std::make_unique<ExportCommands>(Reading, window);
    Mail = std::make_unique<MailCommands>(Reading, window);
    Help = std::make_unique<HelpCommands>(Reading, window);
    Copy = std::make_unique<CopyCommands>(Reading, window);
    Zoom = std::make_unique<ZoomCommands>();
    // The information dialog's browser joins this zoom later, in SetInformationDialog.
    Zoom->AddBrowser(*Browser);
    Search = std::make_unique<SearchCommands>(Reading, *Collections, *GotoHadith, *Mail);
    Collections->SetResetSearch([this] { Search->ResetSearch(); });
    Place = std::make_unique<PlaceCommands>(Reading, window, *Menu.miReopenLastBook);
    SplashSwitch = std::make_unique<SwitchSetting>(*Menu.miShowSplash, SplashSwitchName);

    Tools->ShareCommands(Menu);

    Wire(Menu.miHomePage, [this] { TreeView->SelectHome(); });
    Wire(Menu.miPreviousChapter, [this] { TreeView->SelectPrevious(); });
    Wire(Menu.miNextChapter, [this] { TreeView->SelectNext(); });
    // Back and Forward hand the history the place now shown and go to whatever it returns; an
    // empty result only refreshes the menu state.
    Wire(Menu.miBack, [this] { GoToPlace(History.Back(CurrentPlace())); });
    Wire(Menu.miForward, [this] { GoToPlace(History.Forward(CurrentPlace())); });
    // A goto jump records the place being left before it moves, so Back can return to it.
    GotoHadith->LeavingPlace = [this] { LeaveShownPlace(); };
    ShowHistoryState();
    Wire(Menu.miChapterListings, [this] { miChapterListingsClick(); });
    Wire(Menu.miInformation, [this] { Information->InfoBtnClick(); });
    Wire(Menu.miPrint, [this] { Printing->PrintBtnClick(); });
    Wire(Menu.miExport, [this] { Export->miExportClick(); });
    Wire(Menu.miExit, [this] { Help->miExitClick(); });
    Wire(Menu.miGotoHadith, [this] { GotoHadith->GotoBtnClick(); });
    Wire(Menu.AddNewBookmark, [this] { Bookmarks->AddNewBookmarkClick(); });
    Wire(Menu.DeleteBookmarks, [this] { Bookmarks->DeleteBookmarksClick(); });
    for (QAction* item : Menu.BookmarkItems)
        Wire(item, [this, item] { Bookmarks->GotoBookmark(*item); });
    Wire(Menu.miSelectPlugIn, [this] { Collections->miSelectPlugInClick(); });
    Wire(Menu.miTextMarker, [this] { Marker->miTextMarkerClick(); });
    Wire(Menu.miEmailHadith, [this] { Mail->miEmailHadithClick(); });
    Wire(Menu.miApplicationHelp, [this] { Help->HelpBtnClick(); });
    Wire(Menu.miCheckForUpdates, [this] { Help->miCheckForUpdatesClick(); });
    Wire(Menu.miAbout, [this] { Help->miAboutClick(); });
    Wire(Menu.miCopyHadith, [this] { Copy->miCopyHadithClick(); });
    Wire(Menu.miZoomIn, [this] { Zoom->ZoomInClick(); });
    Wire(Menu.miZoomOut, [this] { Zoom->ZoomOutClick(); });
    Wire(Menu.miActualSize, [this] { Zoom->ActualSizeClick(); });
    Wire(Menu.miFind, [this] { Search->SearchBtnClick(); });
    Wire(Menu.miFindInPage, [this] { FindInPage->Open(); });
    Wire(Menu.miReopenLastBook, [this] { Place->miReopenLastBookClick(); });
    Wire(Menu.miShowSplash, [this] { SplashSwitch->Toggled(); });
}

GotoCommands& TMainForm::Goto() {
    return *GotoHadith;
}

// A null dialog is passed on to both commands and returns before any actions or browser are added.
void TMainForm::SetInformationDialog(TInformationDlg* dialog) {
    Information->SetDialog(dialog);
    Help->SetDialog(dialog);
    if (!dialog)
        return;
    // The information view zooms with the same keys and the same magnification.
    dialog->addActions({Menu.miZoomIn, Menu.miZoomOut, Menu.miActualSize});
    Zoom->AddBrowser(dialog->Browser());
}

void TMainForm::SetSearchDialog(TSearchDlg* dialog) {
    Search->SetDialog(dialog);
}

void TMainForm::FormCreate() {
    try {
        InitMenuDrawing(*menuBar());
        Reading.IndexLines.Clear();
        Reading.BookmarkList.clear();
        Reading.MarkerText.clear();
        Reading.WideMarker.clear();

        // The registry is made active only for the one read of "Path".
        RegData.SetActive(true);
        const std::string path = RegData.ReadValue("Path");
        RegData.SetActive(false);
        SetReaderInstallFolder(path);
        FindInstalledCollections(Reading, path);
        // The argument to value_or is evaluated in every case, so FirstAvailableCollection runs
        // even when a collection is to be reopened.
        OpenCollection(Reading, Place->CollectionToReopen().value_or(FirstAvailableCollection(Reading)));
        // The lookup is dereferenced only when IsCollection is true.
        if (IsCollection(Reading.Collection))
            setWindowTitle(FromWindows1252(FindCollection(Reading.Collection)->WindowCaption));
        Bookmarks->RefreshBookmarks(true);
        HostHandler = std::make_shared<TDocHostUIHandler>();
        Reading.ShowLoadingNotice = true;
        // On a first build the home node is selected; the timer's TreeViewChange returns early
        // while PageHeld is set, so nothing is laid out before the window is on screen.
        TreeView->BuildTree(Reading.Books, false);
        Place->ReopenNode();
    } catch (const std::exception&) {
        ShowMessage(MessageIcon::Error, FailedToInitializeMessage);
    }
}

void TMainForm::ShowAtStart() {
    if (Place->RestoreGeometry(*this))
        show();
    else
        showMaximized();
    // A book reopened before the tree had its size was scrolled to the tree's top; now it can show in place.
    TreeView->scrollToTop();
    if (QTreeWidgetItem* selected = TreeView->currentItem())
        TreeView->scrollToItem(selected);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Else once the window system has put the window on the screen (the event filter sees it).
    if (PageHeld && windowHandle()->isExposed())
        ShowHeldPage();
}

void TMainForm::ShowHeldPage() {
    // exchange clears the flag, so the page is shown once even if both showEvent and the queued
    // call arrive.
    if (!std::exchange(PageHeld, false))
        return;
    TreeChangeDelay.stop(); // a selection made meanwhile shows here, once
    TreeViewChange();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Going through RunCommand means an error while saving the place is reported and the close
    // still goes ahead.
    RunCommand([this] { Place->RememberPlace(*this); });
    QMainWindow::closeEvent(event);
}

void TMainForm::FormDestroy() {
    // Replaces the library handle with a default-constructed LoadedModule.
    Reading.LibraryHandle = LoadedModule();
    Reading.IndexLines.Clear();
    Reading.BookmarkList.clear();
    HostHandler.reset();
}

void TMainForm::WebBrowserNavigateComplete2() {
    // The handler is set before the script runs, so every newly loaded document gets it.
    Browser->SetUIHandler(HostHandler);
    Browser->RunScript(HadithStructureScript());
}

std::optional<std::string> TMainForm::SelectedNodeTag() const {
    if (!TreeView->currentItem())
        return std::nullopt;
    return TreeView->SelectedTag();
}

int TMainForm::SelectedNodePosition() const {
    return TreeView->SelectedPosition();
}

bool TMainForm::SelectNode(int position) {
    // Positions with no node are refused before the tree is touched.
    if (!TreeView->NodeAt(position))
        return false;
    TreeView->SelectNode(position);
    return true;
}

void TMainForm::RedisplaySelectedNode() {
    // The page comes back where the reader was in it.
    Browser->ScrollOnNextLoad(Browser->ScrollY());
    // Called directly rather than through the timer; the node has not changed, so no history entry
    // is made and only the page is shown again.
    TreeViewChange();
}

void TMainForm::ShowOpenedCollection() {
    if (IsCollection(Reading.Collection))
        setWindowTitle(FromWindows1252(FindCollection(Reading.Collection)->WindowCaption));
    // A rebuild selects the collection node; the timer delays its page until after the history is
    // cleared and ShownNode is reset below.
    TreeView->BuildTree(Reading.Books, true);
    // Old positions refer to the previous tree, so the history is emptied; with ShownNode at -1,
    // the first page of the new collection records no place to leave.
    History.Clear();
    ShownNode = -1;
    ShowHistoryState();
}

WebBrowser& TMainForm::PageBrowser() {
    return *Browser;
}

void TMainForm::ShowNotice(const QString& text) {
    Notice->Show(text);
}

QWidget& TMainForm::DialogParent() {
    return *this;
}

void TMainForm::CloseWindow() {
    close();
}

void TMainForm::miChapterListingsClick() {
    const bool show = !TreeView->isVisible();
    TreeView->setVisible(show);
    Menu.miChapterListings->setChecked(show);
    // The splitter is disabled while the tree is hidden, so a hidden tree cannot be resized.
    Splitter->setEnabled(show);
}

bool TMainForm::SplitterCanResize(int newWidth) const {
    // Both bounds are inclusive: 200 and 400 are accepted, 199 and 401 refused.
    return newWidth >= MinimumTreeWidth && newWidth <= MaximumTreeWidth;
}

void TMainForm::FormResize() {
    const QSize client = centralWidget()->size();
    // The panel keeps 40 pixels less width and 90 less height than the client area; for example, a
    // 685 × 448 client gives a 645 × 358 panel.
    MainPanel->resize(client.width() - 40, client.height() - 90);
    Tools->FitWidth(client.width());
}

// Installed on the client area and on the whole application, so this filter sees events of every
// object, including the window handle.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        FormResize();
    if (PageHeld && event->type() == QEvent::Expose && watched == windowHandle() &&
        windowHandle()->isExposed())
        QMetaObject::invokeMethod(this, &TMainForm::ShowHeldPage, Qt::QueuedConnection);
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::BackButton || button == Qt::ForwardButton) {
            (button == Qt::BackButton ? Menu.miBack : Menu.miForward)->trigger();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

ShownPlace TMainForm::CurrentPlace() const {
    return {ShownNode, Browser->ScrollY()};
}

void TMainForm::LeaveShownPlace() {
    // A place is recorded only once some page has been shown.
    if (ShownNode >= 0)
        History.Leave(CurrentPlace());
    ShowHistoryState();
}

void TMainForm::GoToPlace(const std::optional<ShownPlace>& place) {
    // For the same node, only the page is scrolled, with no reload; for example, place {3, 500}
    // while node 3 shows runs "window.scrollTo(0, 500);".
    if (place && place->NodePosition == ShownNode) {
        Browser->RunScript(QStringLiteral("window.scrollTo(0, %1);").arg(place->ScrollY));
    } else if (place && TreeView->NodeAt(place->NodePosition)) {
        // The flag stops TreeViewChange from recording the place being left, because the history
        // has already moved; the delayed selection change then loads the page at the saved scroll.
        GoingToPlace = true;
        Browser->ScrollOnNextLoad(place->ScrollY);
        TreeView->SelectNode(place->NodePosition);
    }
    ShowHistoryState();
}

void TMainForm::ShowHistoryState() {
    Menu.miBack->setEnabled(History.CanGoBack());
    Menu.miForward->setEnabled(History.CanGoForward());
}

void TMainForm::TreeViewChange() {
    // The method waits while the first page is held, while no library is loaded (Library() is 0),
    // and while nothing is selected.
    if (PageHeld || Reading.Library() == 0 || !TreeView->currentItem())
        return;
    const int position = TreeView->SelectedPosition();
    if (position != ShownNode) {
        if (!std::exchange(GoingToPlace, false))
            LeaveShownPlace();
        ShownNode = position;
    }
    // The page is shown again even when the node is unchanged, which RedisplaySelectedNode relies
    // on.
    Display->Show(TreeView->SelectedTag());
}

} // namespace mirtovan
