// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bookmarks: up to twenty hadith keys per collection, kept in the settings under the collection's sub-key,
// listed in the Bookmarks menu, added and deleted through the multi-purpose dialog, followed with ShowHadith.

#include <QObject>

#include <vector>

class QAction;

namespace mirtovan {

class GotoCommands;
class ReadingWindow;
class TAMReg;
struct ReadingState;

// The Bookmarks menu's items that the commands drive.
struct BookmarkMenu {
    QAction* Separator;          // "N3"
    QAction* DeleteItem;         // "DeleteBookmarks"
    std::vector<QAction*> Items; // "B0".."B9", "C01".."C91", in menu order
};

class BookmarkCommands {
public:
    BookmarkCommands(ReadingState& state, TAMReg& settings, ReadingWindow& window, GotoCommands& go,
                     BookmarkMenu menu);

    // Optionally reads the open collection's bookmarks into an empty list, then rebuilds the menu items.
    void RefreshBookmarks(bool reload);
    void AddNewBookmarkClick();
    void DeleteBookmarksClick();
    // The click of a bookmark item: goes to its hadith.
    void GotoBookmark(const QAction& item);

private:
    void SaveBookmarks();
    void RewriteBookmarks();
    void ShowItem(QAction& item, int position);
    void SelectCollectionKey();

    ReadingState& State;
    TAMReg& Settings;
    ReadingWindow& Window;
    GotoCommands& Go;
    BookmarkMenu Menu;
};

} // namespace mirtovan
