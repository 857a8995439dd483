// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/CollectionCommands.h"

#include "reading/CommonDlgMode.h"
#include "reading/ReadingState.h"
#include "reading/TextMarker.h"
#include "ui/commands/BookmarkCommands.h"
#include "ui/commands/CommonDlg.h"
#include "ui/commands/ReadingWindow.h"
#include "ui/widgets/ModalDialog.h"
#include "ui/widgets/Windows1252.h"

#include <QApplication>
#include <QComboBox>

namespace mirtovan {

// Lists every available collection by its plain name, preselects the open one, then maps the
// chosen text back to an id after the modal dialog closes.
void CollectionCommands::miSelectPlugInClick() {
    const CollectionId previous = State.Collection;
    std::string chosen;
    {
        TCommonDlg dialog(&Window.DialogParent());
        dialog.SetMode(dmSelectDatabase);
        for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id)
            if (State.LibraryAvailable[id])
                dialog.ComboBox().addItem(FromWindows1252(FindCollection(id)->PlainName));
        const CollectionInfo* open = FindCollection(previous);
        dialog.ComboBox().setCurrentIndex(
            IsCollection(previous) ? dialog.ComboBox().findText(FromWindows1252(open->PlainName)) : -1);
        ExecModal(dialog);
        // After Cancel, CloseBtnClick has set the index to -1, so the text read here is empty.
        chosen = ToWindows1252(dialog.ComboBox().currentText());
    }
    CollectionId next = previous;
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id)
        if (chosen == FindCollection(id)->PlainName)
            next = id;
    // A name that matches no collection, or the open one, leaves next at previous and nothing
    // changes.
    if (next == previous)
        return;
    QApplication::processEvents();
    SwitchTo(next);
}

void CollectionCommands::SwitchTo(CollectionId next) {
    if (next == State.Collection)
        return;
    State.Collection = next;
    // RefreshBookmarks(true) reads only into an empty list, so clearing first makes it load the
    // new collection's bookmarks.
    State.BookmarkList.clear();
    Bookmarks.RefreshBookmarks(true);
    // The search reset is optional and runs only when SetResetSearch gave one.
    if (ResetSearch)
        ResetSearch();
    State.MarkerText = MarkerForCollection(next, State.MarkerText);
    OpenCollection(State, next);
    Window.ShowOpenedCollection();
}

} // namespace mirtovan
