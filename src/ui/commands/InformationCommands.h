// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The collection's information page in the information view (tool button and View > Hadith Information).

namespace mirtovan {

class ReadingWindow;
class TInformationDlg;
struct ReadingState;

class InformationCommands {
public:
    InformationCommands(const ReadingState& state, ReadingWindow& window) : State(state), Window(window) {}

    // The information view lives for the whole run; start-up creates it after the main window.
    void SetDialog(TInformationDlg* dialog) { Dialog = dialog; }

    void InfoBtnClick();

private:
    const ReadingState& State;
    ReadingWindow& Window;
    TInformationDlg* Dialog = nullptr;
};

} // namespace mirtovan
