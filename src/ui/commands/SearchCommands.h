// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Find (tool button, F3): the search dialog, prepared for the open collection and shown modally; the goto or
// the mail it asked for is carried out once it has closed.

namespace mirtovan {

class GotoCommands;
class MailCommands;
class TSearchDlg;
struct ReadingState;

class SearchCommands {
public:
    SearchCommands(const ReadingState& state, GotoCommands& gotoHadith, MailCommands& mail)
        : State(state), GotoHadith(gotoHadith), Mail(mail) {}

    // The search dialog lives for the whole run; start-up creates it after the information view.
    void SetDialog(TSearchDlg* dialog) { Dialog = dialog; }

    void SearchBtnClick();

    // The open collection changed: the search forgets the old collection's store, books and results.
    void ResetSearch();

private:
    const ReadingState& State;
    GotoCommands& GotoHadith;
    MailCommands& Mail;
    TSearchDlg* Dialog = nullptr;
};

} // namespace mirtovan
