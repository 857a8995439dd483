// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/CaptionMark.h"

#include "data/ProductInfo.h"
#include "ui/widgets/Windows1252.h"

namespace mirtovan {

CaptionMark::CaptionMark(QWidget* parent) : QLabel(FromWindows1252(MakerWebAddress), parent) {
    setObjectName(QStringLiteral("Mark"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setStyleSheet(QStringLiteral("color: rgb(128, 128, 128); background: transparent;"));
    adjustSize();
}

void CaptionMark::PlaceAtRightEnd(int rightEdge) {
    // Without a parent the mark is centred against its own height, which gives y 0.
    const int parentHeight = parentWidget() ? parentWidget()->height() : height();
    // Integer halving: in a 48-pixel-high parent, a 13-pixel-high mark goes at y 17.
    move(rightEdge - width(), (parentHeight - height()) / 2);
}

} // namespace mirtovan
