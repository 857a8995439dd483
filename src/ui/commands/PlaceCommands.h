// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// View > Reopen Last Book at Start-up, and what it switches: at close the reader remembers, per user, its
// window's geometry and the collection, book and position being read; at start-up it reopens them. Switched
// off, nothing is remembered and start-up is the usual one (the first collection's home page, maximised).

#include "data/CollectionCatalogue.h"
#include "reading/LastPlace.h"
#include "ui/commands/SwitchSetting.h"

#include <optional>

class QAction;
class QWidget;

namespace mirtovan {

class ReadingWindow;
struct ReadingState;

class PlaceCommands {
public:
    // item is the menu item, checkable; it shows the remembered switch (on unless switched off).
    PlaceCommands(ReadingState& state, ReadingWindow& window, QAction& item);

    void miReopenLastBookClick();

    // At start-up, once the installed collections are known: the collection to open, when one is to be
    // reopened.
    std::optional<CollectionId> CollectionToReopen();
    // Once the reopened collection's tree is built: selects the remembered node and returns to its position
    // when its page has loaded. Nothing when the node no longer exists.
    void ReopenNode();
    // Gives window its remembered geometry; false when there is none to give.
    bool RestoreGeometry(QWidget& window) const;

    // At close: remembers the window's geometry and the place being read.
    void RememberPlace(const QWidget& window) const;

private:
    bool Reopens() const;

    ReadingState& State;
    ReadingWindow& Window;
    SwitchSetting Switch;
    std::optional<LastPlace> Reopening;
};

} // namespace mirtovan
