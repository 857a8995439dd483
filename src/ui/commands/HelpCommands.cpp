// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/HelpCommands.h"

#include "data/ProductInfo.h"
#include "platform/ShellOpen.h"
#include "reading/CommonDlgMode.h"
#include "reading/ReadingState.h"
#include "ui/commands/CommonDlg.h"
#include "ui/commands/ReadingWindow.h"
#include "ui/widgets/ModalDialog.h"

namespace mirtovan {

void HelpCommands::HelpBtnClick() {
    // The help document is plain HTML in the install folder, read with the desktop's browser.
    ShellOpen(State.ApplicationPath + std::string(HelpFileName));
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
