// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/GradBtn.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace mirtovan {

// Silver at the top and white at the bottom, the ends of the gradient that paintEvent swaps while
// the button is down.
const QColor TGradBtn::BeginColor(192, 192, 192);
const QColor TGradBtn::EndColor(255, 255, 255);

// Strong focus lets both Tab and a click give the button the focus, which keyPressEvent's Enter
// handling and the focus rectangle in paintEvent depend on.
TGradBtn::TGradBtn(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    font.setBold(true);
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
}

void TGradBtn::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Masking off KeypadModifier lets the numeric keypad's Enter count as a bare Enter, while
    // Shift or Ctrl with Enter falls through to QPushButton.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TGradBtn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    // Pressed, the gradient turns over so the button looks pushed in.
    gradient.setColorAt(0, isDown() ? EndColor : BeginColor);
    gradient.setColorAt(1, isDown() ? BeginColor : EndColor);
    painter.fillRect(area, gradient);

    painter.setPen(QColor(128, 128, 128));
    // A one-pixel pen draws a rectangle one pixel wider and taller than the one given, so the
    // shrink keeps the border inside the widget.
    painter.drawRect(area.adjusted(0, 0, -1, -1));

    painter.setPen(isEnabled() ? Qt::black : QColor(128, 128, 128));
    painter.setFont(font());
    const QRect textArea = area.translated(isDown() ? QPoint(1, 1) : QPoint());
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The focus rectangle sits 3 pixels inside the border on every side.
        option.rect = area.adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace mirtovan
