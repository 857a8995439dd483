// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/MailCommands.h"

#include "reading/CommonDlgMode.h"
#include "reading/HadithMail.h"
#include "reading/ReadingState.h"
#include "ui/commands/CommonDlg.h"
#include "ui/commands/ReadingWindow.h"
#include "ui/widgets/ModalDialog.h"
#include "ui/widgets/ModalProgramWait.h"

namespace mirtovan {

void MailCommands::miEmailHadithClick() {
    std::string mailText;
    {
        // The dialog lives in its own block, so it is destroyed before the mail is sent; only its
        // text outlives it.
        TCommonDlg dialog(&Window.DialogParent());
        dialog.SetMode(dmEmailHadith);
        dialog.SetCollection(State.Books);
        dialog.SetDatabase(State.Library());
        ExecModal(dialog);
        // Read once ExecModal returns, whichever way the dialog closed; SendMail sends nothing for
        // an empty text.
        mailText = dialog.GetMailText();
    }
    SendMail(mailText, State.Books.TextForm());
}

void MailCommands::SendMail(const std::string& mailText, StoredTextForm form) {
    // Given to SendHadithMail as its way to wait on a child process it starts; the wait runs with
    // the window's dialog parent.
    const auto wait = [this](pid_t child) { return WaitWithWindowsBlocked(child, Window.DialogParent()); };
    // The empty check short-circuits, so no mail program starts; the notice shows only when
    // SendHadithMail returns 0.
    if (!mailText.empty() && SendHadithMail(mailText, wait, form) == 0)
        Window.ShowNotice(QStringLiteral("Hadith handed to the mail program."));
}

} // namespace mirtovan
