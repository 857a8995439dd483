// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/HelpCommands.h"

#include "data/ProductInfo.h"
#include "platform/ShellOpen.h"
#include "reading/CommonDlgMode.h"
#include "reading/ReadingState.h"
#include "ui/browser/InformationDlg.h"
#include "ui/commands/CommonDlg.h"
#include "ui/commands/DesktopOpen.h"
#include "ui/commands/ReadingWindow.h"
#include "ui/widgets/ModalDialog.h"
#include "ui/widgets/Windows1252.h"

#include <QFile>

namespace mirtovan {

void HelpCommands::HelpBtnClick() {
    // The help document is plain HTML in the install folder, read with the desktop's browser when there is
    // one; the reader's own view shows it otherwise (its links within the document work there as well).
    const std::string file = State.ApplicationPath + std::string(HelpFileName);
    if (OpenOnDesktop(file, Window.DialogParent()))
        return;
    QFile document(QString::fromStdString(file));
    if (!Dialog || !document.open(QIODevice::ReadOnly)) {
        Window.ShowNotice(QStringLiteral("The help document %1 cannot be read.").arg(document.fileName()));
        return;
    }
    ShowInformationPage(*Dialog, ToWindows1252(QString::fromUtf8(document.readAll())), QStringLiteral("Help"));
}

void HelpCommands::miCheckForUpdatesClick() {
    ShellOpen(std::string(MakerHomePage));
}

void HelpCommands::miAboutClick() {
    TCommonDlg dialog(&Window.DialogParent());
    dialog.SetMode(dmAbout);
    ExecModal(dialog);
}

void HelpCommands::miExitClick() {
    Window.CloseWindow();
}

} // namespace mirtovan
