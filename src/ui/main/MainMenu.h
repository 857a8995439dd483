// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's menu bar: File, Search, View, Bookmarks, Options and Help, with one QAction per command,
// named as the design names its menu items.

#include <vector>

class QAction;
class QMenuBar;

namespace mirtovan {

struct MainMenu {
    // Fills bar with the menus and their items.
    void Build(QMenuBar& bar);

    QAction* miPrint = nullptr;
    QAction* miExport = nullptr;
    QAction* miExit = nullptr;
    QAction* miFind = nullptr;
    QAction* miFindInPage = nullptr;
    QAction* miInformation = nullptr;
    QAction* miChapterListings = nullptr;
    QAction* miReopenLastBook = nullptr;
    QAction* miShowSplash = nullptr;
    QAction* miZoomIn = nullptr;
    QAction* miZoomOut = nullptr;
    QAction* miActualSize = nullptr;
    QAction* AddNewBookmark = nullptr;
    QAction* DeleteBookmarks = nullptr;
    QAction* BookmarkSeparator = nullptr; // "N3"
    std::vector<QAction*> BookmarkItems;  // "B0".."B9", "C01".."C91"
    QAction* miHomePage = nullptr;
    QAction* miNextChapter = nullptr;
    QAction* miPreviousChapter = nullptr;
    QAction* miBack = nullptr;
    QAction* miForward = nullptr;
    QAction* miEmailHadith = nullptr;
    QAction* miCopyHadith = nullptr;
    QAction* miGotoHadith = nullptr;
    QAction* miTextMarker = nullptr;
    QAction* miSelectPlugIn = nullptr;
    QAction* miApplicationHelp = nullptr;
    QAction* miCheckForUpdates = nullptr;
    QAction* miAbout = nullptr;
};

} // namespace mirtovan
