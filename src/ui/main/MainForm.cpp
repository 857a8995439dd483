// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/MainForm.h"

#include "data/ProductInfo.h"
#include "data/TextRoutines.h"
#include "platform/MessageBox.h"
#include "reading/BookPage.h"
#include "reading/NavigationTree.h"
#include "reading/PageComposer.h"
#include "ui/browser/DocHostUIHandler.h"
#include "ui/browser/InformationDlg.h"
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
#include "ui/commands/PrintCommands.h"
#include "ui/commands/SearchCommands.h"
#include "ui/commands/ZoomCommands.h"
#include "ui/main/BookTree.h"
#include "ui/widgets/CaptionMark.h"
#include "ui/widgets/MenuPainter.h"
#include "ui/widgets/PanelSplitter.h"
#include "ui/widgets/SkinnedButton.h"
#include "ui/widgets/Windows1252.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenuBar>

namespace mirtovan {
namespace {

constexpr char FailedToInitializeMessage[] =
    "Failed to initialize application. Please re-start the application.";
constexpr char LoadingNotice[] =
    "<font face=\"verdana\" size=\"2\" color=#404040><b>&nbsp;Loading...</b></font>";
QString MenuPicture(int index) {
    return QStringLiteral(":/app/menu_%1.png").arg(index);
}

void AddSeparatorLine(QWidget* panel, int x) {
    auto* line = new QFrame(panel);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(x, 12, 2, 25);
}

// The text of a menu item as a screen reader should say it: no accelerator mark, no trailing dots.
QString SpokenName(const QAction& item) {
    QString name = item.text().remove(QLatin1Char('&'));
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name.trimmed();
}

// The tool button runs its menu item's command: a click triggers the item's action. The button keeps its own
// enabled state, because page display switches only the menu items.
void ShareCommand(SkinnedButton& button, QAction& item) {
    button.setAccessibleName(SpokenName(item));
    button.setAccessibleDescription(
        QStringLiteral("Same as the menu item %1, shortcut %2")
            .arg(SpokenName(item), item.shortcut().toString(QKeySequence::NativeText)));
    QObject::connect(&button, &QAbstractButton::clicked, &item, &QAction::triggered);
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), RegData(std::string(ProductKey)) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Mirtovan."));
    setWindowIcon(QIcon(QStringLiteral(":/app/app_icon.png")));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    RegData.Loaded();

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setAutoFillBackground(true);
    QPalette grey = client->palette();
    grey.setColor(QPalette::Window, QColor(206, 206, 206));
    client->setPalette(grey);
    setCentralWidget(client);
    CreateToolPanel(client);
    CreateMainPanel(client);
    CreateMenus();
    client->installEventFilter(this);
    resize(685, 448 + menuBar()->sizeHint().height());

    TreeChangeDelay.setSingleShot(true);
    TreeChangeDelay.setInterval(TreeChangeDelayMs);
    connect(&TreeChangeDelay, &QTimer::timeout, this, &TMainForm::TreeViewChange);
    connect(TreeView, &QTreeWidget::currentItemChanged, this, [this] { TreeChangeDelay.start(); });
    connect(Browser, &WebBrowser::NavigateComplete, this, &TMainForm::WebBrowserNavigateComplete2);
    WireCommands();
    FormCreate();

    // What a screen reader says of the two panes (the tool buttons are named by their commands).
    TreeView->setAccessibleName(QStringLiteral("Books"));
    TreeView->setAccessibleDescription(
        QStringLiteral("The books of the open collection; select one to read it"));
    Browser->setAccessibleName(QStringLiteral("Page"));
    Browser->setAccessibleDescription(QStringLiteral("The selected book or page of the open collection"));
}

TMainForm::~TMainForm() {
    FormDestroy();
}

void TMainForm::CreateToolPanel(QWidget* client) {
    ToolPanel = new QWidget(client);
    ToolPanel->setObjectName(QStringLiteral("ToolPanel"));
    ToolPanel->setAttribute(Qt::WA_StyledBackground);
    ToolPanel->setStyleSheet(SkinnedButton::PanelStyleSheet());
    ToolPanel->setGeometry(0, 0, client->width(), 48);
    HomeBtn = new SkinnedButton("HomeBtn", QStringLiteral(":/app/tool_home.png"), 5, 31, ToolPanel);
    BackBtn = new SkinnedButton("BackBtn", QStringLiteral(":/app/tool_back.png"), 37, 31, ToolPanel);
    ForwardBtn = new SkinnedButton("ForwardBtn", QStringLiteral(":/app/tool_forward.png"), 69, 31, ToolPanel);
    AddSeparatorLine(ToolPanel, 107);
    SearchBtn = new SkinnedButton("SearchBtn", QStringLiteral(":/app/tool_search.png"), 113, 31, ToolPanel);
    InfoBtn = new SkinnedButton("InfoBtn", QStringLiteral(":/app/tool_info.png"), 145, 31, ToolPanel);
    GotoBtn = new SkinnedButton("GotoBtn", QStringLiteral(":/app/tool_goto.png"), 177, 31, ToolPanel);
    PluginBtn = new SkinnedButton("PluginBtn", QStringLiteral(":/app/tool_plugin.png"), 209, 31, ToolPanel);
    AddSeparatorLine(ToolPanel, 249);
    PrintBtn = new SkinnedButton("PrintBtn", QStringLiteral(":/app/tool_print.png"), 258, 32, ToolPanel);
    HelpBtn = new SkinnedButton("HelpBtn", QStringLiteral(":/app/tool_help.png"), 642, 32, ToolPanel);
    Mark = new CaptionMark(ToolPanel);
}

void TMainForm::CreateMainPanel(QWidget* client) {
    MainPanel = new QFrame(client);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    static_cast<QFrame*>(MainPanel)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    MainPanel->setFont(QFont(QStringLiteral("Tahoma"), 8));
    MainPanel->setGeometry(19, 69, 647, 359);

    TreeView = new BookTree(MainPanel);
    TreeView->setFixedWidth(224);

    Splitter = new PanelSplitter(
        TreeView, [this](int newWidth) { return SplitterCanResize(newWidth); }, MainPanel);
    Browser = new WebBrowser(MainPanel);
    Browser->setObjectName(QStringLiteral("WebBrowser"));

    auto* layout = new QHBoxLayout(MainPanel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addWidget(TreeView);
    layout->addWidget(Splitter);
    layout->addWidget(Browser, 1);
}

QAction* TMainForm::AddItem(QMenu* menu, const char* name, const char* caption, QKeySequence shortcut,
                            int imageIndex) {
    QAction* item = menu->addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    if (imageIndex >= 0) {
        item->setIcon(QIcon(MenuPicture(imageIndex)));
        item->setProperty(MenuImageIndexProperty, imageIndex);
    }
    return item;
}

void TMainForm::CreateMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    const auto addMenu = [bar](const char* name, const char* caption) {
        QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    const auto addSeparator = [](QMenu* menu, const char* name) {
        QAction* line = menu->addSeparator();
        line->setObjectName(QString::fromLatin1(name));
        return line;
    };

    QMenu* file = addMenu("miFile", "&File");
    // The design gives File an image index but no picture: its caption starts after the picture column.
    file->menuAction()->setProperty(MenuImageIndexProperty, 0);
    miPrint = AddItem(file, "miPrint", "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P), 0);
    miExport = AddItem(file, "miExport", "&Export to Text Editor...", QKeySequence(Qt::CTRL | Qt::Key_E));
    addSeparator(file, "N1");
    miExit = AddItem(file, "miExit", "&Exit");

    QMenu* search = addMenu("miSearch", "&Search");
    miFind = AddItem(search, "miFind", "&Find...", QKeySequence(Qt::Key_F3), 1);

    QMenu* view = addMenu("miView", "&View");
    miInformation = AddItem(view, "miInformation", "&Hadith Information...", QKeySequence(Qt::Key_F4), 2);
    addSeparator(view, "N2");
    miChapterListings = AddItem(view, "miChapterListings", "&Book/Chapter Listings");
    miChapterListings->setCheckable(true);
    miChapterListings->setChecked(true);
    addSeparator(view, "ZoomSeparator");
    miZoomIn = AddItem(view, "miZoomIn", "Zoom &In", QKeySequence(Qt::CTRL | Qt::Key_Plus));
    miZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    miZoomOut = AddItem(view, "miZoomOut", "Zoom &Out", QKeySequence(Qt::CTRL | Qt::Key_Minus));
    miActualSize = AddItem(view, "miActualSize", "&Actual Size", QKeySequence(Qt::CTRL | Qt::Key_0));

    QMenu* bookmarks = addMenu("Bookmarks", "&Bookmarks");
    AddNewBookmark =
        AddItem(bookmarks, "AddNewBookmark", "&Add Bookmark...", QKeySequence(Qt::CTRL | Qt::Key_B), 9);
    DeleteBookmarks =
        AddItem(bookmarks, "DeleteBookmarks", "&Delete Bookmarks...", QKeySequence(Qt::CTRL | Qt::Key_D));
    DeleteBookmarks->setEnabled(false);
    BookmarkSeparator = addSeparator(bookmarks, "N3");
    BookmarkSeparator->setVisible(false);
    for (int i = 0; i <= 9; ++i) {
        const std::string name = "B" + std::to_string(i);
        const std::string caption = "B&" + std::to_string(i) + " :";
        BookmarkItems.push_back(AddItem(bookmarks, name.c_str(), caption.c_str(), {}, 10));
    }
    for (int i = 0; i <= 9; ++i) {
        const std::string name = "C" + std::to_string(i) + "1";
        const std::string caption = "C&" + std::to_string(i);
        BookmarkItems.push_back(AddItem(bookmarks, name.c_str(), caption.c_str(), {}, i == 9 ? 12 : 10));
    }

    for (QAction* item : BookmarkItems)
        item->setVisible(false);

    QMenu* options = addMenu("miOptions", "&Options");
    miHomePage = AddItem(options, "miHomePage", "&Home Page...", QKeySequence(Qt::Key_F5), 3);
    miNextChapter = AddItem(options, "miNextChapter", "&Next Book/Chapter...", QKeySequence(Qt::Key_F6), 5);
    miPreviousChapter =
        AddItem(options, "miPreviousChapter", "&Previous Book/Chapter...", QKeySequence(Qt::Key_F7), 4);
    addSeparator(options, "N5");
    miEmailHadith = AddItem(options, "miEmailHadith", "&Email Hadith...", QKeySequence(Qt::Key_F8));
    miCopyHadith =
        AddItem(options, "miCopyHadith", "&Copy Hadith...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    addSeparator(options, "N7");
    miGotoHadith = AddItem(options, "miGotoHadith", "&Goto Hadith...", QKeySequence(Qt::Key_F9), 6);
    miTextMarker = AddItem(options, "miTextMarker", "&Text Marker (Highlight)...", QKeySequence(Qt::Key_F10));
    addSeparator(options, "N4");
    miSelectPlugIn =
        AddItem(options, "miSelectPlugIn", "&Select Plug-In Database...", QKeySequence(Qt::Key_F11), 7);

    QMenu* help = addMenu("miHelp", "&Help");
    miApplicationHelp =
        AddItem(help, "miApplicationHelp", "A&pplication Help...", QKeySequence(Qt::Key_F1), 8);
    miCheckForUpdates = AddItem(help, "miCheckForUpdates", "&Web : Velkarin Solutions...");
    addSeparator(help, "N6");
    miAbout = AddItem(help, "miAbout", "&About...");
}

void TMainForm::Wire(QAction* item, std::function<void()> command) {
    connect(item, &QAction::triggered, this, [command = std::move(command)] { RunCommand(command); });
}

void TMainForm::WireCommands() {
    ReadingWindow& window = *this;
    Printing = std::make_unique<PrintCommands>(window);
    Information = std::make_unique<InformationCommands>(Reading, window);
    GotoHadith = std::make_unique<GotoCommands>(Reading, window);
    Bookmarks =
        std::make_unique<BookmarkCommands>(Reading, RegData, window, *GotoHadith,
                                           BookmarkMenu{BookmarkSeparator, DeleteBookmarks, BookmarkItems});
    Collections = std::make_unique<CollectionCommands>(Reading, window, *Bookmarks);
    Marker = std::make_unique<MarkerCommands>(Reading, window);
    Export = std::make_unique<ExportCommands>(Reading, window);
    Mail = std::make_unique<MailCommands>(Reading, window);
    Help = std::make_unique<HelpCommands>(Reading, window);
    Copy = std::make_unique<CopyCommands>(Reading, window);
    Zoom = std::make_unique<ZoomCommands>();
    Zoom->AddBrowser(*Browser);
    Search = std::make_unique<SearchCommands>(Reading, *GotoHadith);
    Collections->SetResetSearch([this] { Search->ResetSearch(); });

    // The tool buttons and the menu items that run the same command.
    const std::pair<SkinnedButton*, QAction*> pairs[] = {
        {HomeBtn, miHomePage},       {BackBtn, miPreviousChapter}, {ForwardBtn, miNextChapter},
        {SearchBtn, miFind},         {InfoBtn, miInformation},     {GotoBtn, miGotoHadith},
        {PluginBtn, miSelectPlugIn}, {PrintBtn, miPrint},          {HelpBtn, miApplicationHelp},
    };
    for (const auto& [button, item] : pairs)
        ShareCommand(*button, *item);

    Wire(miHomePage, [this] { TreeView->SelectHome(); });
    Wire(miPreviousChapter, [this] { TreeView->SelectPrevious(); });
    Wire(miNextChapter, [this] { TreeView->SelectNext(); });
    Wire(miChapterListings, [this] { miChapterListingsClick(); });
    Wire(miInformation, [this] { Information->InfoBtnClick(); });
    Wire(miPrint, [this] { Printing->PrintBtnClick(); });
    Wire(miExport, [this] { Export->miExportClick(); });
    Wire(miExit, [this] { Help->miExitClick(); });
    Wire(miGotoHadith, [this] { GotoHadith->GotoBtnClick(); });
    Wire(AddNewBookmark, [this] { Bookmarks->AddNewBookmarkClick(); });
    Wire(DeleteBookmarks, [this] { Bookmarks->DeleteBookmarksClick(); });
    for (QAction* item : BookmarkItems)
        Wire(item, [this, item] { Bookmarks->GotoBookmark(*item); });
    Wire(miSelectPlugIn, [this] { Collections->miSelectPlugInClick(); });
    Wire(miTextMarker, [this] { Marker->miTextMarkerClick(); });
    Wire(miEmailHadith, [this] { Mail->miEmailHadithClick(); });
    Wire(miApplicationHelp, [this] { Help->HelpBtnClick(); });
    Wire(miCheckForUpdates, [this] { Help->miCheckForUpdatesClick(); });
    Wire(miAbout, [this] { Help->miAboutClick(); });
    Wire(miCopyHadith, [this] { Copy->miCopyHadithClick(); });
    Wire(miZoomIn, [this] { Zoom->ZoomInClick(); });
    Wire(miZoomOut, [this] { Zoom->ZoomOutClick(); });
    Wire(miActualSize, [this] { Zoom->ActualSizeClick(); });
    Wire(miFind, [this] { Search->SearchBtnClick(); });
}

GotoCommands& TMainForm::Goto() {
    return *GotoHadith;
}

void TMainForm::SetInformationDialog(TInformationDlg* dialog) {
    Information->SetDialog(dialog);
    if (!dialog)
        return;
    // The information view zooms with the same keys and the same magnification.
    dialog->addActions({miZoomIn, miZoomOut, miActualSize});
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

        RegData.SetActive(true);
        const std::string path = RegData.ReadValue("Path");
        RegData.SetActive(false);
        SetReaderInstallFolder(path);
        FindInstalledCollections(Reading, path);
        OpenCollection(Reading, FirstAvailableCollection(Reading));
        if (IsCollection(Reading.Collection))
            setWindowTitle(FromWindows1252(FindCollection(Reading.Collection)->WindowCaption));
        Bookmarks->RefreshBookmarks(true);
        HostHandler = std::make_shared<TDocHostUIHandler>();
        Reading.ShowLoadingNotice = true;
        TreeView->BuildTree(Reading.Books, false);
    } catch (const std::exception&) {
        ShowMessage(MessageIcon::Error, FailedToInitializeMessage);
    }
}

void TMainForm::FormDestroy() {
    Reading.LibraryHandle = LoadedModule();
    Reading.IndexLines.Clear();
    Reading.BookmarkList.clear();
    HostHandler.reset();
}

void TMainForm::WebBrowserNavigateComplete2() {
    Browser->SetUIHandler(HostHandler);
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
    if (!TreeView->NodeAt(position))
        return false;
    TreeView->SelectNode(position);
    return true;
}

void TMainForm::RedisplaySelectedNode() {
    TreeViewChange();
}

void TMainForm::ShowOpenedCollection() {
    if (IsCollection(Reading.Collection))
        setWindowTitle(FromWindows1252(FindCollection(Reading.Collection)->WindowCaption));
    TreeView->BuildTree(Reading.Books, true);
}

WebBrowser& TMainForm::PageBrowser() {
    return *Browser;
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
    miChapterListings->setChecked(show);
    Splitter->setEnabled(show);
}

bool TMainForm::SplitterCanResize(int newWidth) const {
    return newWidth >= MinimumTreeWidth && newWidth <= MaximumTreeWidth;
}

void TMainForm::FormResize() {
    const QSize client = centralWidget()->size();
    MainPanel->resize(client.width() - 40, client.height() - 90);
    ToolPanel->resize(client.width(), ToolPanel->height());
    HelpBtn->move(client.width() - 40, HelpBtn->y());
    Mark->PlaceAtRightEnd(HelpBtn->x() - 8);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        FormResize();
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::TreeViewChange() {
    if (Reading.Library() == 0 || !TreeView->currentItem())
        return;
    const std::string tag = TreeView->SelectedTag();
    if (Trim(tag).empty())
        return;
    if (tag == HomeTag) {
        Browser->Navigate(FromWindows1252(ResAddress(Reading.ApplicationPath, "homepage")));
        miExport->setEnabled(false);
        miInformation->setEnabled(false);
    }
    if (ExtractField(tag, '~', 1) != HadithTagName)
        return;
    miExport->setEnabled(false);
    miInformation->setEnabled(true);
    const std::string number = ExtractField(tag, '~', 2);
    if (number == "0") {
        Browser->Navigate(FromWindows1252(
            ResAddress(Reading.ApplicationPath, FindCollection(Reading.Collection)->StaticPage)));
        return;
    }
    miExport->setEnabled(true);
    Browser->ClearSelection();
    if (Reading.ShowLoadingNotice)
        Browser->SetBodyInnerHtml(LoadingNotice);
    QApplication::processEvents();
    Browser->WriteDocument(BuildBookPage(Reading.Library(), Reading.Books, Reading.ApplicationPath, number,
                                         Reading.MarkerText, Reading.IndexLines));
}

} // namespace mirtovan
