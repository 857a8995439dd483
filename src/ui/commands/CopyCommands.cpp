// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/CopyCommands.h"

#include "data/TextRoutines.h"
#include "reading/CommonDlgMode.h"
#include "reading/HadithCitation.h"
#include "reading/HadithReference.h"
#include "reading/ReadingState.h"
#include "ui/commands/CommonDlg.h"
#include "ui/commands/ReadingWindow.h"
#include "ui/widgets/ModalDialog.h"
#include "ui/widgets/Windows1252.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <optional>

namespace mirtovan {

// Asks through the goto dialog, which has already checked that the hadith exists, then fetches the
// record again to build its citation.
void CopyCommands::miCopyHadithClick() {
    std::string reference;
    {
        // The hadith is asked for and looked up exactly as for a goto, which hands back its reference.
        TCommonDlg dialog(&Window.DialogParent());
        dialog.SetMode(dmGotoHadith);
        // The title is set after SetMode, because SetMode sets the mode's own caption and would
        // overwrite it.
        dialog.setWindowTitle(QStringLiteral("Copy Hadith"));
        dialog.SetCollection(State.Books);
        dialog.SetDatabase(State.Library());
        ExecModal(dialog);
        reference = dialog.GetReference();
    }
    // Cancel leaves the reference empty, and so does a refused number; either ends the command.
    if (reference.empty())
        return;
    // Field 2 of the reference, as in "003|003 : 077", is the text looked up; a missing record
    // ends the command silently.
    const std::optional<std::string> record =
        FindHadithRecord(State.Library(), State.Books, ExtractField(reference, '|', 2));
    if (!record)
        return;
    const HadithCitation citation = CiteHadith(State.Books, *record);
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    auto* data = new QMimeData;
    // The plain text is converted from the book's stored text form, while the HTML is read as
    // Windows-1252.
    data->setText(FromStoredText(citation.PlainText, State.Books.TextForm()));
    data->setHtml(FromWindows1252(citation.Html));
    QApplication::clipboard()->setMimeData(data);
    Window.ShowNotice(FromWindows1252(CitationLine(State.Collection, *record)) + QStringLiteral(" copied."));
}

} // namespace mirtovan
