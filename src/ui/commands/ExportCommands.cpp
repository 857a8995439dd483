// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/ExportCommands.h"

#include "data/PageLoader.h"
#include "data/TextRoutines.h"
#include "platform/ExportFile.h"
#include "reading/ExportText.h"
#include "reading/NavigationTree.h"
#include "reading/ReadingState.h"
#include "ui/commands/DesktopOpen.h"
#include "ui/commands/ReadingWindow.h"
#include "ui/widgets/Windows1252.h"

#include <QApplication>
#include <QDate>
#include <QLocale>

namespace mirtovan {
namespace {

// The separator the user's locale puts between day, month and year.
std::string LocaleDateSeparator() {
    // Takes the first non-letter of the locale's short date format. For example, "dd/MM/yyyy"
    // gives "/" and "dd.MM.yy" gives "."; a format made only of letters falls back to "/".
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    for (const QChar c : format)
        if (!c.isLetter())
            return ToWindows1252(QString(c));
    return "/";
}

} // namespace

void ExportCommands::miExportClick() {
    // Queued events run before the selected node is read.
    QApplication::processEvents();
    const std::optional<std::string> tag = Window.SelectedNodeTag();
    // Only a hadith node is exported: field 1 of the '~'-separated tag must be the hadith tag
    // name, and a field 2 of "0" exports nothing.
    if (!tag || tag->empty() || ExtractField(*tag, '~', 1) != HadithTagName ||
        ExtractField(*tag, '~', 2) == "0")
        return;
    const std::string book = ExtractField(*tag, '~', 2);
    LineList records;
    // Field 2 is the book whose page records are loaded from the open library.
    LoadBookPage(State.Library(), State.Collection, book, records);
    const QDate today = QDate::currentDate();
    // The file's bytes combine the records with the index lines, the marker text and today's date,
    // written with the locale's separator.
    const std::string bytes =
        ExportFileBytes(State.Books, book, records, State.IndexLines, State.MarkerText,
                        ExportDate(today.day(), today.month(), today.year(), LocaleDateSeparator()));
    const std::string file = WriteExportFile(bytes);
    const QString written = QString::fromStdString(file);
    // The notice names the written file in both cases and says whether the desktop could open it.
    if (OpenOnDesktop(file, Window.DialogParent()))
        Window.ShowNotice(QStringLiteral("Book exported to %1 and opened in the text editor.").arg(written));
    else
        Window.ShowNotice(QStringLiteral("Book exported to %1; no program could open it.").arg(written));
    QApplication::processEvents();
}

} // namespace mirtovan
