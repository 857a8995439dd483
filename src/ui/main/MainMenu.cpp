// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/MainMenu.h"

#include "ui/widgets/MenuPainter.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

#include <string>

namespace mirtovan {
namespace {

// Index 3, for example, gives ":/app/menu_3.png".
QString MenuPicture(int index) {
    return QStringLiteral(":/app/menu_%1.png").arg(index);
}

// An image index of -1 means no picture; any other index sets the icon and is also stored under
// MenuImageIndexProperty. An empty key sequence leaves the item with no shortcut.
QAction* AddItem(QMenu* menu, const char* name, const char* caption, QKeySequence shortcut = {},
                 int imageIndex = -1) {
    QAction* item = menu->addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    if (imageIndex >= 0) {
        item->setIcon(QIcon(MenuPicture(imageIndex)));
        item->setProperty(MenuImageIndexProperty, imageIndex);
    }
    return item;
}

} // namespace

// Menus appear in the order they are added, and items in the order AddItem is called.
void MainMenu::Build(QMenuBar& bar) {
    bar.setObjectName(QStringLiteral("MainMenu"));
    const auto addMenu = [&bar](const char* name, const char* caption) {
        QMenu* menu = bar.addMenu(QString::fromLatin1(caption));
        menu->setObjectName(QString::fromLatin1(name));
        // Naming the menu's own action too means a search by object name finds either of them.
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
    miExit = AddItem(file, "miExit", "&Exit", QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* search = addMenu("miSearch", "&Search");
    miFind = AddItem(search, "miFind", "&Find...", QKeySequence(Qt::Key_F3), 1);
    miFindInPage = AddItem(search, "miFindInPage", "Find in &Page...", QKeySequence(Qt::CTRL | Qt::Key_F));

    QMenu* view = addMenu("miView", "&View");
    miInformation = AddItem(view, "miInformation", "&Hadith Information...", QKeySequence(Qt::Key_F4), 2);
    addSeparator(view, "N2");
    miChapterListings = AddItem(view, "miChapterListings", "&Book/Chapter Listings");
    miChapterListings->setCheckable(true);
    miChapterListings->setChecked(true);
    miReopenLastBook = AddItem(view, "miReopenLastBook", "&Reopen Last Book at Start-up");
    miShowSplash = AddItem(view, "miShowSplash", "Show &Splash at Start-up");
    addSeparator(view, "ZoomSeparator");
    miZoomIn = AddItem(view, "miZoomIn", "Zoom &In", QKeySequence(Qt::CTRL | Qt::Key_Plus));
    // This replaces the single shortcut that AddItem set, adding Ctrl+= so that zooming in works
    // without Shift on keyboards where + shares a key with =.
    miZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    miZoomOut = AddItem(view, "miZoomOut", "Zoom &Out", QKeySequence(Qt::CTRL | Qt::Key_Minus));
    miActualSize = AddItem(view, "miActualSize", "&Actual Size", QKeySequence(Qt::CTRL | Qt::Key_0));

    QMenu* bookmarks = addMenu("Bookmarks", "&Bookmarks");
    AddNewBookmark =
        AddItem(bookmarks, "AddNewBookmark", "&Add Bookmark...", QKeySequence(Qt::CTRL | Qt::Key_B), 9);
    DeleteBookmarks =
        AddItem(bookmarks, "DeleteBookmarks", "&Delete Bookmarks...", QKeySequence(Qt::CTRL | Qt::Key_D));
    // The delete item, the separator and all the bookmark items start disabled or hidden;
    // WireCommands hands them to BookmarkCommands.
    DeleteBookmarks->setEnabled(false);
    BookmarkSeparator = addSeparator(bookmarks, "N3");
    BookmarkSeparator->setVisible(false);
    // For example, i = 4 gives the name "B4" and the caption "B&4 :", where the & makes 4 the
    // access key; these items fill BookmarkItems 0 to 9.
    for (int i = 0; i <= 9; ++i) {
        const std::string name = "B" + std::to_string(i);
        const std::string caption = "B&" + std::to_string(i) + " :";
        BookmarkItems.push_back(AddItem(bookmarks, name.c_str(), caption.c_str(), {}, 10));
    }
    // For example, i = 2 gives the name "C21" and the caption "C&2"; these fill BookmarkItems 10
    // to 19, and only the last one, C91, uses image 12.
    for (int i = 0; i <= 9; ++i) {
        const std::string name = "C" + std::to_string(i) + "1";
        const std::string caption = "C&" + std::to_string(i);
        BookmarkItems.push_back(AddItem(bookmarks, name.c_str(), caption.c_str(), {}, i == 9 ? 12 : 10));
    }

    for (QAction* item : BookmarkItems)
        item->setVisible(false);

    QMenu* options = addMenu("miOptions", "&Options");
    // F5, F6 and F7 go home, forward and back through the tree nodes; Alt+arrows move through the
    // history of places instead.
    miHomePage = AddItem(options, "miHomePage", "&Home Page...", QKeySequence(Qt::Key_F5), 3);
    miNextChapter = AddItem(options, "miNextChapter", "&Next Book/Chapter...", QKeySequence(Qt::Key_F6), 5);
    miPreviousChapter =
        AddItem(options, "miPreviousChapter", "&Previous Book/Chapter...", QKeySequence(Qt::Key_F7), 4);
    // Back and forward through the places shown, as in a web browser.
    miBack = AddItem(options, "miBack", "Go &Back", QKeySequence(Qt::ALT | Qt::Key_Left));
    miForward = AddItem(options, "miForward", "Go &Forward", QKeySequence(Qt::ALT | Qt::Key_Right));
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

} // namespace mirtovan
