// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Help (tool button, F1), the maker's web page, About and Exit.

namespace mirtovan {

class ReadingWindow;
class TInformationDlg;
struct ReadingState;

class HelpCommands {
public:
    HelpCommands(const ReadingState& state, ReadingWindow& window) : State(state), Window(window) {}

    // The information view, where the help shows when no web browser opens it.
    void SetDialog(TInformationDlg* dialog) { Dialog = dialog; }

    // The help document in the desktop's web browser; without one, in the information view.
    void HelpBtnClick();
    void miCheckForUpdatesClick();
    void miAboutClick();
    void miExitClick();

private:
    const ReadingState& State;
    ReadingWindow& Window;
    TInformationDlg* Dialog = nullptr;
};

} // namespace mirtovan
