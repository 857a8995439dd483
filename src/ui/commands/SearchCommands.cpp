// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/SearchCommands.h"

#include "reading/ReadingState.h"
#include "ui/commands/GotoCommands.h"
#include "ui/commands/MailCommands.h"
#include "ui/search/SearchDlg.h"
#include "ui/widgets/ModalDialog.h"

#include <QApplication>

namespace mirtovan {

void SearchCommands::SearchBtnClick() {
    if (!Dialog)
        return;
    // A prepared dialog keeps its store, books, results and history for as long as the collection is open.
    if (Dialog->NeedsPreparing())
        Dialog->PrepareSearch(State.ApplicationPath, State.Library(), State.Books);
    ExecModal(*Dialog);
    QApplication::processEvents();
    if (Dialog->GotoRequested())
        GotoHadith.ShowHadith(Dialog->GotoBook(), Dialog->GotoFindText());
    else if (Dialog->MailRequested())
        Mail.SendMail(Dialog->MailText());
}

void SearchCommands::ResetSearch() {
    if (Dialog)
        Dialog->ResetSearch();
}

} // namespace mirtovan
