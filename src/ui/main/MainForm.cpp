#include "ui/main/MainForm.h"

#include "data/PageLoader.h"
#include "data/TextRoutines.h"
#include "platform/MessageBox.h"
#include "reading/BookPage.h"
#include "reading/NavigationTree.h"
#include "reading/PageComposer.h"
#include "ui/browser/DocHostUIHandler.h"
#include "ui/browser/InformationDlg.h"
#include "ui/browser/PrintPage.h"
#include "ui/browser/WebBrowser.h"
#include "ui/widgets/CaptionMark.h"
#include "ui/widgets/MenuPainter.h"
#include "ui/widgets/PanelSplitter.h"
#include "ui/widgets/SkinnedButton.h"
#include "ui/widgets/Windows1252.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QTreeWidget>

#include <filesystem>

namespace mirtovan {
namespace {

constexpr char FailedToInitializeMessage[] =
    "Failed to initialize application. Please re-start the application.";
constexpr char LoadingNotice[] =
    "<font face=\"verdana\" size=\"2\" color=#404040><b>&nbsp;Loading...</b></font>";
constexpr int TagRole = Qt::UserRole;

QString MenuPicture(int index) {
    return QStringLiteral(":/app/menu_%1.png").arg(index);
}

QIcon TreePictureIcon(TreePicture picture) {
    switch (picture) {
    case TreePicture::Home:
        return QIcon(QStringLiteral(":/app/tree_home.png"));
    case TreePicture::Collection:
        return QIcon(QStringLiteral(":/app/tree_collection.png"));
    case TreePicture::Book:
        return QIcon(QStringLiteral(":/app/tree_book.png"));
    }
    return {};
}

void AddSeparatorLine(QWidget* panel, int x) {
    auto* line = new QFrame(panel);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(x, 12, 2, 25);
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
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
    connect(WebBrowser, &WebBrowser::NavigateComplete, this, &TMainForm::WebBrowserNavigateComplete2);
    FormCreate();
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

    connect(HomeBtn, &QToolButton::clicked, this, &TMainForm::HomeBtnClick);
    connect(BackBtn, &QToolButton::clicked, this, &TMainForm::BackBtnClick);
    connect(ForwardBtn, &QToolButton::clicked, this, &TMainForm::ForwardBtnClick);
    connect(InfoBtn, &QToolButton::clicked, this, &TMainForm::InfoBtnClick);
    connect(PrintBtn, &QToolButton::clicked, this, &TMainForm::PrintBtnClick);
    // SearchBtn, GotoBtn, PluginBtn and HelpBtn get their commands with the search, goto, database-selection
    // and help work.
}

void TMainForm::CreateMainPanel(QWidget* client) {
    MainPanel = new QFrame(client);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    static_cast<QFrame*>(MainPanel)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    MainPanel->setFont(QFont(QStringLiteral("Tahoma"), 8));
    MainPanel->setGeometry(19, 69, 647, 359);

    TreeView = new QTreeWidget(MainPanel);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    TreeView->setFrameShape(QFrame::NoFrame);
    TreeView->setIndentation(20);
    TreeView->setFont(QFont(QStringLiteral("Verdana"), 8));
    TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView->setFixedWidth(224);

    Splitter = new PanelSplitter(
        TreeView, [this](int newWidth) { return SplitterCanResize(newWidth); }, MainPanel);
    WebBrowser = new mirtovan::WebBrowser(MainPanel);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));

    auto* layout = new QHBoxLayout(MainPanel);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addWidget(TreeView);
    layout->addWidget(Splitter);
    layout->addWidget(WebBrowser, 1);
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

    QMenu* bookmarks = addMenu("Bookmarks", "&Bookmarks");
    AddNewBookmark =
        AddItem(bookmarks, "AddNewBookmark", "&Add Bookmark...", QKeySequence(Qt::CTRL | Qt::Key_B), 9);
    DeleteBookmarks =
        AddItem(bookmarks, "DeleteBookmarks", "&Delete Bookmarks...", QKeySequence(Qt::CTRL | Qt::Key_D));
    DeleteBookmarks->setEnabled(false);
    addSeparator(bookmarks, "N3")->setVisible(false);
    for (int i = 0; i <= 9; ++i) {
        const std::string name = "B" + std::to_string(i);
        const std::string caption = "B&" + std::to_string(i) + " :";
        AddItem(bookmarks, name.c_str(), caption.c_str(), {}, 10)->setVisible(false);
    }
    for (int i = 0; i <= 9; ++i) {
        const std::string name = "C" + std::to_string(i) + "1";
        const std::string caption = "C&" + std::to_string(i);
        AddItem(bookmarks, name.c_str(), caption.c_str(), {}, i == 9 ? 12 : 10)->setVisible(false);
    }

    QMenu* options = addMenu("miOptions", "&Options");
    miHomePage = AddItem(options, "miHomePage", "&Home Page...", QKeySequence(Qt::Key_F5), 3);
    miNextChapter = AddItem(options, "miNextChapter", "&Next Book/Chapter...", QKeySequence(Qt::Key_F6), 5);
    miPreviousChapter =
        AddItem(options, "miPreviousChapter", "&Previous Book/Chapter...", QKeySequence(Qt::Key_F7), 4);
    addSeparator(options, "N5");
    miEmailHadith = AddItem(options, "miEmailHadith", "&Email Hadith...", QKeySequence(Qt::Key_F8));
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

    connect(miPrint, &QAction::triggered, this, &TMainForm::PrintBtnClick);
    connect(miInformation, &QAction::triggered, this, &TMainForm::InfoBtnClick);
    connect(miChapterListings, &QAction::triggered, this, &TMainForm::miChapterListingsClick);
    connect(miHomePage, &QAction::triggered, this, &TMainForm::HomeBtnClick);
    connect(miNextChapter, &QAction::triggered, this, &TMainForm::ForwardBtnClick);
    connect(miPreviousChapter, &QAction::triggered, this, &TMainForm::BackBtnClick);
    // The other items get their commands with the export, exit, search, bookmark, mail, goto, marker,
    // database-selection, help and about work.
}

void TMainForm::FormCreate() {
    try {
        InitMenuDrawing(*menuBar());
        IndexLines.clear();
        BookmarkList.clear();
        MarkerText.clear();
        LibraryAvailable.fill(false);

        RegData.SetActive(true);
        const std::string path = RegData.ReadValue("Path");
        RegData.SetActive(false);
        ApplicationPath = path + "/";

        for (mirtovan::CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id) {
            LibraryPath[id] = ApplicationPath + std::string(FindCollection(id)->LibraryFile);
            std::error_code error;
            LibraryAvailable[id] = std::filesystem::exists(LibraryPath[id], error);
        }
        OpenFirstAvailableCollection();
        HostHandler = std::make_shared<TDocHostUIHandler>();
        ShowLoadingNotice = true;
        BuildTree(false);
    } catch (const std::exception&) {
        ShowMessage(MessageIcon::Error, FailedToInitializeMessage);
    }
}

void TMainForm::OpenFirstAvailableCollection() {
    for (mirtovan::CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id) {
        if (!LibraryAvailable[id])
            continue;
        // A file that cannot be loaded leaves the handle 0: the tree still lists the books, no page shows.
        LibraryHandle = LoadResourceModule(LibraryPath[id]);
        CollectionId = id;
        setWindowTitle(FromWindows1252(FindCollection(id)->WindowCaption));
        // The collection's bookmarks are loaded here (RefreshBookmarks) once bookmarks exist.
        if (id == MaliksMuwatta || id == AbuDawud)
            LoadIndexPage(LibraryHandle, id, -1, IndexLines);
        return;
    }
    CollectionId = NoCollectionId;
}

void TMainForm::FormDestroy() {
    FreeResourceModule(LibraryHandle);
    LibraryHandle = 0;
    IndexLines.clear();
    BookmarkList.clear();
    HostHandler.reset();
}

void TMainForm::WebBrowserNavigateComplete2() {
    WebBrowser->SetUIHandler(HostHandler);
}

void TMainForm::BuildTree(bool rebuild) {
    TreeView->setUpdatesEnabled(false);
    if (rebuild)
        TreeView->clear();
    QTreeWidgetItem* collectionNode = nullptr;
    for (const TreeNodeSpec& spec : BuildTreeNodes(CollectionId)) {
        QTreeWidgetItem* node =
            spec.IsChild ? new QTreeWidgetItem(collectionNode) : new QTreeWidgetItem(TreeView);
        node->setText(0, FromWindows1252(spec.Caption));
        node->setIcon(0, TreePictureIcon(spec.Picture));
        node->setData(0, TagRole, QByteArray::fromStdString(spec.Tag));
        if (spec.Picture == TreePicture::Collection)
            collectionNode = node;
    }
    TreeView->setUpdatesEnabled(true);
    if (!collectionNode)
        return;
    TreeView->setCurrentItem(rebuild ? collectionNode : TreeView->topLevelItem(0));
    collectionNode->setExpanded(true);
}

int TMainForm::NodeCount() const {
    const int topLevel = TreeView->topLevelItemCount();
    return topLevel < 2 ? topLevel : 2 + TreeView->topLevelItem(1)->childCount();
}

QTreeWidgetItem* TMainForm::NodeAt(int position) const {
    if (position < 0 || position >= NodeCount())
        return nullptr;
    if (position < 2)
        return TreeView->topLevelItem(position);
    return TreeView->topLevelItem(1)->child(position - 2);
}

int TMainForm::SelectedPosition() const {
    QTreeWidgetItem* selected = TreeView->currentItem();
    if (!selected)
        return -1;
    if (selected->parent())
        return 2 + selected->parent()->indexOfChild(selected);
    return TreeView->indexOfTopLevelItem(selected);
}

void TMainForm::SelectNode(int position) {
    if (QTreeWidgetItem* node = NodeAt(position)) {
        TreeView->setCurrentItem(node);
        TreeView->scrollToItem(node);
    }
}

std::string TMainForm::SelectedTag() const {
    const QTreeWidgetItem* selected = TreeView->currentItem();
    return selected ? selected->data(0, TagRole).toByteArray().toStdString() : std::string();
}

void TMainForm::HomeBtnClick() {
    if (NodeCount() > 0)
        SelectNode(0);
}

void TMainForm::BackBtnClick() {
    if (const auto previous = PreviousNodePosition(SelectedPosition(), NodeCount()))
        SelectNode(*previous);
}

void TMainForm::ForwardBtnClick() {
    if (const auto next = NextNodePosition(SelectedPosition(), NodeCount()))
        SelectNode(*next);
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
    if (LibraryHandle == 0 || !TreeView->currentItem())
        return;
    const std::string tag = SelectedTag();
    if (Trim(tag).empty())
        return;
    if (tag == HomeTag) {
        WebBrowser->Navigate(FromWindows1252(ResAddress(ApplicationPath, "homepage")));
        miExport->setEnabled(false);
        miInformation->setEnabled(false);
    }
    if (ExtractField(tag, '~', 1) != HadithTagName)
        return;
    miExport->setEnabled(false);
    miInformation->setEnabled(true);
    const std::string number = ExtractField(tag, '~', 2);
    if (number == "0") {
        WebBrowser->Navigate(
            FromWindows1252(ResAddress(ApplicationPath, FindCollection(CollectionId)->StaticPage)));
        return;
    }
    miExport->setEnabled(true);
    WebBrowser->ClearSelection();
    if (ShowLoadingNotice)
        WebBrowser->SetBodyInnerHtml(LoadingNotice);
    QApplication::processEvents();
    const LineList page =
        BuildBookPage(LibraryHandle, CollectionId, ApplicationPath, number, MarkerText, IndexLines);
    WebBrowser->WriteDocument(LinesText(page));
}

void TMainForm::InfoBtnClick() {
    if (!InformationDlg)
        return;
    const std::optional<std::string> tag =
        TreeView->currentItem() ? std::optional<std::string>(SelectedTag()) : std::nullopt;
    ShowInformation(*InformationDlg, CollectionId, LibraryHandle, ApplicationPath, tag);
}

void TMainForm::PrintBtnClick() {
    PrintPage(*WebBrowser);
}

} // namespace mirtovan
