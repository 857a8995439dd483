// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the reader is reading: the install, the installed plug-in databases, the open one, its index page, its
// bookmarks and the marker. The main window owns one; the commands are handed it.

#include "data/BookList.h"
#include "data/CollectionCatalogue.h"
#include "data/IndexTitles.h"
#include "data/LineList.h"
#include "platform/ResourceModule.h"

#include <array>
#include <string>

namespace mirtovan {

struct ReadingState {
    CollectionId Collection = NoCollectionId;
    std::string ApplicationPath;                               // the install folder, with a trailing "/"
    std::array<std::string, LastCollectionId + 1> LibraryPath; // by CollectionId 1..7
    std::array<bool, LastCollectionId + 1> LibraryAvailable{}; // by CollectionId 1..7
    LoadedModule LibraryHandle;                                // the open plug-in database
    BookList Books;                                            // the open collection's books
    IndexPage IndexLines;
    LineList BookmarkList;
    std::string MarkerText; // Windows-1252, as the original collections hold it (reading/TextMarker.h)
    std::string WideMarker; // UTF-8: a marker that Windows-1252 cannot hold; MarkerText is then empty
    bool ShowLoadingNotice = false;

    ModuleHandle Library() const { return LibraryHandle.Handle(); }
};

// Sets the install folder and finds which of the seven plug-in databases exist in it.
void FindInstalledCollections(ReadingState& state, const std::string& installPath);

// Opens collection as the reader's collection: its plug-in database is loaded (a file that cannot be loaded
// leaves the handle 0, so the tree still lists the books and no page shows) and, for the collections with one
// index page, that page, and its book list (the database's own when it carries one). The previous database is
// released.
void OpenCollection(ReadingState& state, CollectionId collection);

// The first installed collection in catalogue order; NoCollectionId when none is installed.
CollectionId FirstAvailableCollection(const ReadingState& state);

} // namespace mirtovan
