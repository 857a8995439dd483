// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/PlaceCommands.h"

#include "reading/ReadingState.h"
#include "ui/browser/WebBrowser.h"
#include "ui/commands/ReadingWindow.h"
#include "ui/commands/UserSettings.h"

#include <QByteArray>
#include <QWidget>

#include <algorithm>
#include <string>
#include <utility>

namespace mirtovan {
namespace {

// Value names in the user settings; the geometry value holds saveGeometry's bytes as base64.
constexpr const char* ReopenValueName = "ReopenLastBook";
constexpr const char* PlaceValueName = "LastPlace";
constexpr const char* GeometryValueName = "WindowGeometry";

} // namespace

PlaceCommands::PlaceCommands(ReadingState& state, ReadingWindow& window, QAction& item)
    : State(state), Window(window), Switch(item, ReopenValueName) {}

bool PlaceCommands::Reopens() const {
    return Switch.IsOn();
}

void PlaceCommands::miReopenLastBookClick() {
    Switch.Toggled();
}

std::optional<CollectionId> PlaceCommands::CollectionToReopen() {
    // Any earlier pending place is dropped first, so a call that finds nothing leaves ReopenNode
    // nothing to do.
    Reopening.reset();
    if (!Reopens())
        return std::nullopt;
    const std::optional<std::string> stored = ReadUserSetting(PlaceValueName);
    // A missing or unparsable stored place reaches PlaceToReopen as nullopt.
    Reopening = PlaceToReopen(stored ? ParseLastPlace(*stored) : std::nullopt, State);
    if (!Reopening)
        return std::nullopt;
    return Reopening->Collection;
}

void PlaceCommands::ReopenNode() {
    // Acts only when the collection actually opened is the remembered one.
    if (!Reopening || Reopening->Collection != State.Collection)
        return;
    // std::exchange empties Reopening, so a remembered place is used at most once.
    const LastPlace place = *std::exchange(Reopening, std::nullopt);
    // Position 0 is never reselected; it is also what RememberPlace stores when no node was
    // selected. The scroll is queued only when the node exists.
    if (place.NodePosition > 0 && Window.SelectNode(place.NodePosition))
        Window.PageBrowser().ScrollOnNextLoad(place.ScrollY);
}

bool PlaceCommands::RestoreGeometry(QWidget& window) const {
    if (!Reopens())
        return false;
    const std::optional<std::string> stored = ReadUserSetting(GeometryValueName);
    return stored && window.restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(*stored)));
}

void PlaceCommands::RememberPlace(const QWidget& window) const {
    if (!Reopens() || !IsCollection(State.Collection))
        return;
    const LastPlace place{State.Collection, std::max(Window.SelectedNodePosition(), 0),
                          Window.PageBrowser().ScrollY()};
    // One save for both values, so place and geometry are stored together or not at all.
    WriteUserSettings({{PlaceValueName, FormatLastPlace(place)},
                       {GeometryValueName, window.saveGeometry().toBase64().toStdString()}});
}

} // namespace mirtovan
