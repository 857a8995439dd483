// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Goto Hadith (tool button, F9), and ShowHadith: select a book, wait for its page, find a text in it and
// select it, as bookmarks and the search's results also go to a hadith.

#include <functional>
#include <string>

namespace mirtovan {

class ReadingWindow;
struct ReadingState;

class GotoCommands {
public:
    GotoCommands(ReadingState& state, ReadingWindow& window) : State(state), Window(window) {}

    void GotoBtnClick();

    // Selects book `book` in the tree, waits for its page, pauses, and selects the first occurrence of
    // findText (letters compared without regard to case) from the top of the page, scrolled into view.
    void ShowHadith(int book, const std::string& findText);

    // The pause between the page's arrival and the find. Tests shorten it.
    int PauseMs = 2000;
    // Called before a hadith is shown: the place being left goes into the window's history.
    std::function<void()> LeavingPlace;

private:
    void WaitForPageOf(int position);

    ReadingState& State;
    ReadingWindow& Window;
};

} // namespace mirtovan
