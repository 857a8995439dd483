#pragma once
// The main window: tool bar, navigation tree, browser and menu bar, and the reading state that every command
// works on (the open plug-in database, the collection, the marker, the index page, the bookmarks).

#include "data/CollectionCatalogue.h"
#include "data/LineList.h"
#include "data/ProductInfo.h"
#include "platform/ResourceModule.h"
#include "platform/registry/TAMReg.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <memory>
#include <string>

class QAction;
class QFrame;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace mirtovan {

class CaptionMark;
class PanelSplitter;
class SkinnedButton;
class TDocHostUIHandler;
class TInformationDlg;
class WebBrowser;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Reading state.
    mirtovan::CollectionId CollectionId = NoCollectionId;
    std::string ApplicationPath;
    std::array<std::string, LastCollectionId + 1> LibraryPath; // by CollectionId 1..7
    std::array<bool, LastCollectionId + 1> LibraryAvailable{}; // by CollectionId 1..7
    ModuleHandle LibraryHandle = 0;
    LineList IndexLines;
    LineList BookmarkList;
    std::string MarkerText;
    bool ShowLoadingNotice = false;
    std::shared_ptr<TDocHostUIHandler> HostHandler; // handed to every document the browser loads
    TAMReg RegData{std::string(ProductKey)};
    // The information view, created by start-up right after this window.
    TInformationDlg* InformationDlg = nullptr;

    // Components.
    QWidget* ToolPanel;
    SkinnedButton* HomeBtn;
    SkinnedButton* BackBtn;
    SkinnedButton* ForwardBtn;
    SkinnedButton* SearchBtn;
    SkinnedButton* InfoBtn;
    SkinnedButton* GotoBtn;
    SkinnedButton* PluginBtn;
    SkinnedButton* PrintBtn;
    SkinnedButton* HelpBtn;
    CaptionMark* Mark;
    QWidget* MainPanel;
    QTreeWidget* TreeView;
    PanelSplitter* Splitter;
    mirtovan::WebBrowser* WebBrowser;
    QTimer TreeChangeDelay;

    // Menu items, by their names.
    QAction* miPrint;
    QAction* miExport;
    QAction* miExit;
    QAction* miFind;
    QAction* miInformation;
    QAction* miChapterListings;
    QAction* AddNewBookmark;
    QAction* DeleteBookmarks;
    QAction* miHomePage;
    QAction* miNextChapter;
    QAction* miPreviousChapter;
    QAction* miEmailHadith;
    QAction* miGotoHadith;
    QAction* miTextMarker;
    QAction* miSelectPlugIn;
    QAction* miApplicationHelp;
    QAction* miCheckForUpdates;
    QAction* miAbout;

    // Tree (the node at full-order position k + 1 shows book k).
    void BuildTree(bool rebuild);
    QTreeWidgetItem* NodeAt(int position) const;
    int NodeCount() const;
    int SelectedPosition() const; // -1 when nothing is selected
    void SelectNode(int position);
    std::string SelectedTag() const;

    // Event handlers.
    void TreeViewChange();
    void WebBrowserNavigateComplete2();
    void HomeBtnClick();
    void BackBtnClick();
    void ForwardBtnClick();
    void InfoBtnClick();
    void PrintBtnClick();
    void miChapterListingsClick();
    bool SplitterCanResize(int newWidth) const;
    void FormResize();

    static constexpr int TreeChangeDelayMs = 5;
    static constexpr int MinimumTreeWidth = 200;
    static constexpr int MaximumTreeWidth = 400;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateToolPanel(QWidget* client);
    void CreateMainPanel(QWidget* client);
    void CreateMenus();
    QAction* AddItem(QMenu* menu, const char* name, const char* caption, QKeySequence shortcut = {},
                     int imageIndex = -1);
    void FormCreate();
    void FormDestroy();
    void OpenFirstAvailableCollection();
};

} // namespace mirtovan
