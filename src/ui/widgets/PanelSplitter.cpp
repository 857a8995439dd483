// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/PanelSplitter.h"

#include <QMouseEvent>

namespace mirtovan {

// A raised panel 7 pixels wide with the horizontal split cursor.
PanelSplitter::PanelSplitter(QWidget* left, CanResizeFunction canResize, QWidget* parent)
    : QFrame(parent), Left(left), CanResize(std::move(canResize)) {
    setObjectName(QStringLiteral("Splitter"));
    setFixedWidth(7);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setCursor(Qt::SplitHCursor);
}

bool PanelSplitter::MoveTo(int newWidth) {
    // A disabled bar or a refused width leaves Left's width untouched.
    if (!isEnabled() || !CanResize(newWidth))
        return false;
    Left->setFixedWidth(newWidth);
    return true;
}

void PanelSplitter::mousePressEvent(QMouseEvent* event) {
    // Global coordinates are recorded because the bar itself moves as Left's width changes, which
    // would shift local coordinates under the mouse.
    PressX = event->globalPosition().toPoint().x();
    PressWidth = Left->width();
}

void PanelSplitter::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        MoveTo(PressWidth + event->globalPosition().toPoint().x() - PressX);
}

} // namespace mirtovan
