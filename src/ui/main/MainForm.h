// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: builds the tool bar, the navigation tree, the browser and the menu bar, shows the page of
// the selected node, and wires one QAction per command to the command classes, which work on the reading
// state the window owns.

#include "platform/registry/TAMReg.h"
#include "reading/PlaceHistory.h"
#include "reading/ReadingState.h"
#include "ui/commands/ReadingWindow.h"
#include "ui/main/MainMenu.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mirtovan {

class BookTree;
class BookmarkCommands;
class CollectionCommands;
class CopyCommands;
class ExportCommands;
class FindBar;
class GotoCommands;
class HelpCommands;
class InformationCommands;
class MailCommands;
class MarkerCommands;
class PageDisplay;
class PanelSplitter;
class PlaceCommands;
class PrintCommands;
class SearchCommands;
class SwitchSetting;
class TDocHostUIHandler;
class TInformationDlg;
class TSearchDlg;
class Toast;
class ToolPanel;
class WebBrowser;
class ZoomCommands;

class TMainForm : public QMainWindow, private ReadingWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    const ReadingState& State() const { return Reading; }
    ReadingState& State() { return Reading; }

    // Shows the window where the user left it, or maximised.
    void ShowAtStart();

    // The information view, created by start-up right after this window.
    void SetInformationDialog(TInformationDlg* dialog);
    // The search dialog, created by start-up right after the information view.
    void SetSearchDialog(TSearchDlg* dialog);
    // The goto routine, which the search's results also use.
    GotoCommands& Goto();

    // The splitter's check: the tree stays between MinimumTreeWidth and MaximumTreeWidth wide.
    bool SplitterCanResize(int newWidth) const;

    static constexpr int TreeChangeDelayMs = 5;
    static constexpr int MinimumTreeWidth = 200;
    static constexpr int MaximumTreeWidth = 400;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMainPanel(QWidget* client);
    void WireCommands();
    void FormCreate();
    void FormDestroy();

    // Connects the item's command, which reports its errors instead of passing them on.
    void Wire(QAction* item, std::function<void()> command);

    // ReadingWindow
    std::optional<std::string> SelectedNodeTag() const override;
    int SelectedNodePosition() const override;
    bool SelectNode(int position) override;
    void RedisplaySelectedNode() override;
    void ShowOpenedCollection() override;
    WebBrowser& PageBrowser() override;
    void ShowNotice(const QString& text) override;
    QWidget& DialogParent() override;
    void CloseWindow() override;

    // The first page is laid out once the window is on the screen at its own size (maximised, or as the user
    // left it): a page laid out at another width and then widened would keep other text at its place.
    void ShowHeldPage();

    // Going back and forward through the places shown (Alt+Left, Alt+Right, the mouse's side buttons).
    ShownPlace CurrentPlace() const;
    void LeaveShownPlace();
    void GoToPlace(const std::optional<ShownPlace>& place);
    void ShowHistoryState();

    // Event handlers.
    void TreeViewChange();
    void WebBrowserNavigateComplete2();
    void miChapterListingsClick();
    void FormResize();

    ReadingState Reading;
    bool PageHeld = true;
    PlaceHistory History;
    int ShownNode = -1;       // the node whose page shows; -1 before the first
    bool GoingToPlace = false; // the next page shown is a place of the history
    std::shared_ptr<TDocHostUIHandler> HostHandler; // handed to every document the browser loads
    TAMReg RegData;

    // Components.
    ToolPanel* Tools;
    QWidget* MainPanel;
    BookTree* TreeView;
    PanelSplitter* Splitter;
    WebBrowser* Browser;
    FindBar* FindInPage;
    Toast* Notice;
    QTimer TreeChangeDelay;

    MainMenu Menu;
    std::unique_ptr<PageDisplay> Display;

    // Commands.
    std::unique_ptr<PrintCommands> Printing;
    std::unique_ptr<InformationCommands> Information;
    std::unique_ptr<GotoCommands> GotoHadith;
    std::unique_ptr<BookmarkCommands> Bookmarks;
    std::unique_ptr<CollectionCommands> Collections;
    std::unique_ptr<MarkerCommands> Marker;
    std::unique_ptr<ExportCommands> Export;
    std::unique_ptr<MailCommands> Mail;
    std::unique_ptr<HelpCommands> Help;
    std::unique_ptr<CopyCommands> Copy;
    std::unique_ptr<ZoomCommands> Zoom;
    std::unique_ptr<SearchCommands> Search;
    std::unique_ptr<PlaceCommands> Place;
    std::unique_ptr<SwitchSetting> SplashSwitch;
};

} // namespace mirtovan
