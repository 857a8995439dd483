// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's mark: the maker's web address in grey Tahoma 8 pt at the right end of the window's top area.
// The window manager owns the title bar, so the mark stands at the right end of the tool area instead.

#include <QLabel>

namespace mirtovan {

class CaptionMark : public QLabel {
    Q_OBJECT
public:
    explicit CaptionMark(QWidget* parent = nullptr);

    // Places the mark so that its right edge is at rightEdge, centred in the parent's height.
    void PlaceAtRightEnd(int rightEdge);
};

} // namespace mirtovan
