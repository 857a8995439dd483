// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/MarkerCommands.h"

#include "data/TextRoutines.h"
#include "reading/CommonDlgMode.h"
#include "reading/NavigationTree.h"
#include "reading/ReadingState.h"
#include "reading/TextMarker.h"
#include "ui/commands/CommonDlg.h"
#include "ui/commands/ReadingWindow.h"
#include "ui/widgets/ModalDialog.h"

#include <QLineEdit>

namespace mirtovan {

void MarkerCommands::miTextMarkerClick() {
    bool changed = false;
    {
        TCommonDlg dialog(&Window.DialogParent());
        dialog.SetMode(dmTextMarker);
        dialog.SetCollection(State.Books);
        dialog.EditBox().setText(QString::fromStdString(TypedMarker(State)));
        ExecModal(dialog);
        changed = ChangeMarker(State, dialog.EditBox().text().toStdString(), dialog.ClosedByOk());
    }
    if (!changed)
        return;
    // Only a book's page shows the marker; the home and collection pages take it from the next book shown.
    const std::optional<std::string> tag = Window.SelectedNodeTag();
    if (tag && *tag != HomeTag && ExtractField(*tag, '~', 2) != "0")
        Window.RedisplaySelectedNode();
}

} // namespace mirtovan
