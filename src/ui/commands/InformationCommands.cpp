// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/InformationCommands.h"

#include "reading/ReadingState.h"
#include "ui/browser/InformationDlg.h"
#include "ui/commands/ReadingWindow.h"

namespace mirtovan {

// Does nothing until SetDialog has given it the view; otherwise the page follows the open
// collection, its library, the install path and the selected node's tag, nullopt when none.
void InformationCommands::InfoBtnClick() {
    if (Dialog)
        ShowInformation(*Dialog, State.Collection, State.Library(), State.ApplicationPath,
                        Window.SelectedNodeTag());
}

} // namespace mirtovan
