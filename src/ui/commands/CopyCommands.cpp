// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/CopyCommands.h"

#include "reading/CommonDlgMode.h"
#include "reading/HadithCitation.h"
#include "reading/ReadingState.h"
#include "ui/commands/CommonDlg.h"
#include "ui/commands/ReadingWindow.h"
#include "ui/widgets/ModalDialog.h"
#include "ui/widgets/Windows1252.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace mirtovan {

void CopyCommands::miCopyHadithClick() {
    std::string mailText;
    {
        // The hadith is asked for and looked up exactly as for a mail.
        TCommonDlg dialog(&Window.DialogParent());
        dialog.SetMode(dmEmailHadith);
        dialog.setWindowTitle(QStringLiteral("Copy Hadith"));
        dialog.SetCollection(State.Books);
        dialog.SetDatabase(State.Library());
        ExecModal(dialog);
        mailText = dialog.GetMailText();
    }
    if (mailText.empty())
        return;
    const HadithCitation citation = CiteHadith(mailText);
    auto* data = new QMimeData;
    data->setText(FromWindows1252(citation.PlainText));
    data->setHtml(FromWindows1252(citation.Html));
    QApplication::clipboard()->setMimeData(data);
}

} // namespace mirtovan
