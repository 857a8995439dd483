// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Help (tool button, F1), the maker's web page, About and Exit.

namespace mirtovan {

class ReadingWindow;
struct ReadingState;

class HelpCommands {
public:
    HelpCommands(const ReadingState& state, ReadingWindow& window) : State(state), Window(window) {}

    void HelpBtnClick();
    void miCheckForUpdatesClick();
    void miAboutClick();
    void miExitClick();

private:
    const ReadingState& State;
    ReadingWindow& Window;
};

} // namespace mirtovan
