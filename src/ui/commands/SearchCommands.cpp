// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/SearchCommands.h"

#include "reading/ReadingState.h"
#include "ui/commands/CollectionCommands.h"
#include "ui/commands/GotoCommands.h"
#include "ui/commands/MailCommands.h"
#include "ui/commands/UserSettings.h"
#include "ui/search/SearchDlg.h"
#include "ui/widgets/ModalDialog.h"

#include <QApplication>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace mirtovan {
namespace {

constexpr const char* DialogSizeValueName = "SearchDialogSize";

// The remembered "width,height"; nullopt when none is (or it is not two numbers).
std::optional<QSize> RememberedDialogSize() {
    const std::optional<std::string> stored = ReadUserSetting(DialogSizeValueName);
    if (!stored)
        return std::nullopt;
    const QStringList sides = QString::fromStdString(*stored).split(QLatin1Char(','));
    bool wide = false;
    bool tall = false;
    const QSize size = sides.size() == 2 ? QSize(sides[0].toInt(&wide), sides[1].toInt(&tall)) : QSize();
    return wide && tall ? std::optional<QSize>(size) : std::nullopt;
}

// Every installed collection but the open one, in catalogue order.
std::vector<CollectionSource> OtherInstalledCollections(const ReadingState& state) {
    std::vector<CollectionSource> others;
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id)
        if (state.LibraryAvailable[id] && id != state.Collection)
            others.push_back({id, state.LibraryPath[id]});
    return others;
}

} // namespace

void SearchCommands::SearchBtnClick() {
    if (!Dialog)
        return;
    // A prepared dialog keeps its store, books, results and history for as long as the collection is open.
    if (Dialog->NeedsPreparing())
        Dialog->PrepareSearch(State.ApplicationPath, State.Library(), State.Books,
                              OtherInstalledCollections(State));
    const std::optional<QSize> remembered = RememberedDialogSize();
    if (remembered)
        Dialog->resize(remembered->expandedTo(Dialog->minimumSize()));
    ExecModal(*Dialog);
    QApplication::processEvents();
    if (Dialog->GotoRequested()) {
        // Opening another collection resets the search: the request is read first.
        const int book = Dialog->GotoBook();
        const std::string findText = Dialog->GotoFindText();
        Collections.SwitchTo(Dialog->GotoCollection());
        GotoHadith.ShowHadith(book, findText);
    } else if (Dialog->MailRequested()) {
        Mail.SendMail(Dialog->MailText(), Dialog->MailTextForm());
    }
    // The size the user gave the dialog is remembered once it differs from the one remembered.
    const QSize shown = Dialog->size();
    if (shown != remembered.value_or(TSearchDlg::DesignSize))
        WriteUserSettings({{DialogSizeValueName, std::to_string(shown.width()) + "," +
                                                     std::to_string(shown.height())}});
}

void SearchCommands::ResetSearch() {
    if (Dialog)
        Dialog->ResetSearch();
}

} // namespace mirtovan
