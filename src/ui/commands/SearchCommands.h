// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Find (tool button, F3): the search dialog, prepared for the open collection (and the other installed ones,
// for its All collections scope) and shown modally; the goto or the mail it asked for is carried out once it
// has closed, a goto into another collection opening that collection first.

namespace mirtovan {

class CollectionCommands;
class GotoCommands;
class MailCommands;
class TSearchDlg;
struct ReadingState;

class SearchCommands {
public:
    SearchCommands(const ReadingState& state, CollectionCommands& collections, GotoCommands& gotoHadith,
                   MailCommands& mail)
        : State(state), Collections(collections), GotoHadith(gotoHadith), Mail(mail) {}

    // The search dialog lives for the whole run; start-up creates it after the information view.
    void SetDialog(TSearchDlg* dialog) { Dialog = dialog; }

    void SearchBtnClick();

    // The open collection changed: the search forgets the old collection's store, books and results.
    void ResetSearch();

private:
    const ReadingState& State;
    CollectionCommands& Collections;
    GotoCommands& GotoHadith;
    MailCommands& Mail;
    TSearchDlg* Dialog = nullptr;
};

} // namespace mirtovan
