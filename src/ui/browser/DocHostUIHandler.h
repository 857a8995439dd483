// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's answers to the questions a browser document asks its host. The one answer that differs from the
// engine's default: a right click shows no context menu. Everything else (keyboard shortcuts included) stays
// the engine's own. Each owner (main window, information dialog) holds one and hands it to every document its
// browser loads, after each finished load (WebBrowser::SetUIHandler).

#include <QPoint>

namespace mirtovan {

class TDocHostUIHandler {
public:
    // True: the host has dealt with the menu, so the engine shows none.
    bool ShowContextMenu(const QPoint& screenPoint) const;
};

} // namespace mirtovan
