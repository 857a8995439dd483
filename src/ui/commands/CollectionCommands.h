// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Select Plug-In Database (tool button, F11): switches the reader to another installed collection.

#include "data/CollectionCatalogue.h"

#include <functional>

namespace mirtovan {

class BookmarkCommands;
class ReadingWindow;
struct ReadingState;

class CollectionCommands {
public:
    CollectionCommands(ReadingState& state, ReadingWindow& window, BookmarkCommands& bookmarks)
        : State(state), Window(window), Bookmarks(bookmarks) {}

    // Called when the collection changes, so the search forgets the old collection's text and results.
    void SetResetSearch(std::function<void()> resetSearch) { ResetSearch = std::move(resetSearch); }

    void miSelectPlugInClick();

    // Opens an installed collection as the reader's collection (nothing when it is the open one).
    void SwitchTo(CollectionId next);

private:
    ReadingState& State;
    ReadingWindow& Window;
    BookmarkCommands& Bookmarks;
    std::function<void()> ResetSearch;
};

} // namespace mirtovan
