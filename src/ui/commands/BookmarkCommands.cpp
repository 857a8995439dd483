// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/BookmarkCommands.h"

#include "data/TextRoutines.h"
#include "platform/MessageBox.h"
#include "platform/registry/TAMReg.h"
#include "reading/Bookmarks.h"
#include "reading/CommonDlgMode.h"
#include "reading/ReadingState.h"
#include "ui/commands/CommonDlg.h"
#include "ui/commands/GotoCommands.h"
#include "ui/commands/ReadingWindow.h"
#include "ui/widgets/ModalDialog.h"
#include "ui/widgets/Windows1252.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>

namespace mirtovan {
namespace {

// A bookmark item's tag: its entry's position in the bookmark list.
constexpr const char* PositionProperty = "BookmarkPosition";

// Holds the settings component switched on for one group of reads or writes.
class ActiveSettings {
public:
    // Keeps the reader's bookmarks in step in three places: State.BookmarkList, the settings
    // subkey of the current collection, and the bookmark menu's items. RefreshBookmarks can reload
    // the list from the stored values and then rebuilds the menu from it. Adding and deleting
    // change a copy of the list, make it the current one, then store it, and put the previous list
    // back if storing throws. Every settings read or write runs after SelectCollectionKey has
    // chosen the subkey and while an ActiveSettings object holds the component active. Each menu
    // item carries its list position, which GotoBookmark reads back to open that bookmark's
    // hadith.
    explicit ActiveSettings(TAMReg& settings) : Settings(settings) { Settings.SetActive(true); }
    ~ActiveSettings() { Settings.SetActive(false); }
    ActiveSettings(const ActiveSettings&) = delete;
    ActiveSettings& operator=(const ActiveSettings&) = delete;

private:
    TAMReg& Settings;
};

// Copies each name and value pair unchanged, in order, into the form the settings component
// writes.
std::vector<RegistryValue> ToRegistryValues(const std::vector<BookmarkValue>& values) {
    std::vector<RegistryValue> converted;
    converted.reserve(values.size());
    for (const auto& [name, value] : values)
        converted.push_back({name, value});
    return converted;
}

} // namespace

BookmarkCommands::BookmarkCommands(ReadingState& state, TAMReg& settings, ReadingWindow& window,
                                   GotoCommands& go, BookmarkMenu menu)
    : State(state), Settings(settings), Window(window), Go(go), Menu(std::move(menu)) {}

void BookmarkCommands::SelectCollectionKey() {
    const CollectionInfo* info = FindCollection(State.Collection);
    // A collection FindCollection does not know selects the empty subkey.
    Settings.SetSubKey(info ? std::string(info->BookmarkSubKey) : std::string());
}

void BookmarkCommands::RefreshBookmarks(bool reload) {
    if (reload && IsCollection(State.Collection)) {
        SelectCollectionKey();
        std::vector<std::string> values;
        {
            // One active scope covers every read; slots are numbered from 1 through
            // MaximumBookmarks.
            const ActiveSettings active(Settings);
            for (int slot = 1; slot <= MaximumBookmarks; ++slot)
                values.push_back(Settings.ReadValue(BookmarkValueName(slot)));
        }
        for (std::string& key : BookmarksFromValues(values))
            State.BookmarkList.push_back(std::move(key));
    }
    // Every item is hidden and blanked first, so items beyond the list's length stay hidden after
    // the list shrinks.
    for (QAction* item : Menu.Items) {
        item->setVisible(false);
        item->setText(QString());
    }
    if (State.BookmarkList.empty()) {
        Menu.Separator->setVisible(false);
        Menu.DeleteItem->setEnabled(false);
        return;
    }
    Menu.Separator->setVisible(true);
    // If the list has more entries than the menu has items, the extra entries get no item.
    for (std::size_t position = 0; position < State.BookmarkList.size() && position < Menu.Items.size();
         ++position)
        ShowItem(*Menu.Items[position], static_cast<int>(position));
    Menu.DeleteItem->setEnabled(true);
}

void BookmarkCommands::ShowItem(QAction& item, int position) {
    item.setVisible(true);
    // The tag GotoBookmark reads; positions count from 0 in list order.
    item.setProperty(PositionProperty, position);
    item.setText(FromWindows1252(BookmarkCaption(State.BookmarkList[static_cast<std::size_t>(position)])));
}

void BookmarkCommands::SaveBookmarks() {
    SelectCollectionKey();
    const ActiveSettings active(Settings);
    Settings.WriteValues(ToRegistryValues(SavedBookmarkValues(State.BookmarkList)));
}

void BookmarkCommands::RewriteBookmarks() {
    {
        SelectCollectionKey();
        const ActiveSettings active(Settings);
        // All twenty values in one save: the list stored is either the old one or the new one, never a mix.
        Settings.WriteValues(ToRegistryValues(RewrittenBookmarkValues(State.BookmarkList)));
    }
    // The menu is rebuilt from the list in memory, without reading the settings again.
    RefreshBookmarks(false);
}

void BookmarkCommands::AddNewBookmarkClick() {
    std::string reference;
    {
        TCommonDlg dialog(&Window.DialogParent());
        dialog.SetMode(dmAddBookmark);
        dialog.SetCollection(State.Books);
        dialog.SetDatabase(State.Library());
        ExecModal(dialog);
        // The dialog is destroyed at the end of this block, before pending events are processed.
        reference = dialog.GetReference();
    }
    QApplication::processEvents();
    const std::string key = ExtractField(reference, '|', 2);
    // An empty key, as when nothing was chosen, ends the command with the list, the settings and
    // the menu unchanged.
    if (key.empty())
        return;
    LineList added = State.BookmarkList;
    // AddBookmark works on a copy; a refusal text it returns is shown to the user, and the current
    // list is left untouched.
    if (const std::optional<std::string_view> refusal = AddBookmark(added, key)) {
        ShowMessage(MessageIcon::Information, std::string(*refusal));
        return;
    }
    // Stored first: a refused write leaves the list and the menu as they were.
    const LineList previous = std::exchange(State.BookmarkList, std::move(added));
    try {
        SaveBookmarks();
    } catch (...) {
        State.BookmarkList = previous;
        throw;
    }
    Menu.Separator->setVisible(true);
    for (QAction* item : Menu.Items) {
        if (!item->isVisible()) {
            // The new entry is the last one in the list, so it takes the first hidden item; when
            // every item is already visible, no item shows it.
            ShowItem(*item, static_cast<int>(State.BookmarkList.size()) - 1);
            break;
        }
    }
    Menu.DeleteItem->setEnabled(true);
}

void BookmarkCommands::DeleteBookmarksClick() {
    if (State.BookmarkList.empty())
        return;
    int index = -1;
    {
        TCommonDlg dialog(&Window.DialogParent());
        dialog.SetMode(dmDeleteBookmark);
        for (const QAction* item : Menu.Items)
            if (item->isVisible())
                dialog.ComboBox().addItem(item->text().remove(QLatin1Char('&')));
        dialog.ComboBox().setCurrentIndex(0);
        ExecModal(dialog);
        index = dialog.ComboBox().currentIndex();
    }
    // An index outside the list leaves everything unchanged.
    if (index < 0 || index >= static_cast<int>(State.BookmarkList.size()))
        return;
    LineList remaining = State.BookmarkList;
    remaining.erase(remaining.begin() + index);
    const LineList previous = std::exchange(State.BookmarkList, std::move(remaining));
    try {
        RewriteBookmarks();
    } catch (...) {
        // The previous list is restored before the exception propagates, so the list in memory
        // matches what is stored.
        State.BookmarkList = previous;
        throw;
    }
}

void BookmarkCommands::GotoBookmark(const QAction& item) {
    bool valid = false;
    const int position = item.property(PositionProperty).toInt(&valid);
    // An item without a valid integer tag, or whose tag lies outside the current list, opens
    // nothing.
    if (!valid || position < 0 || position >= static_cast<int>(State.BookmarkList.size()))
        return;
    const std::string key = State.BookmarkList[static_cast<std::size_t>(position)];
    // A key for which BookmarkBook yields no book opens nothing.
    if (const std::optional<int> book = BookmarkBook(key))
        Go.ShowHadith(*book, key);
}

} // namespace mirtovan
