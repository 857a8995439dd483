// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Toast.h"

#include <QAccessible>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

namespace mirtovan {

Toast::Toast(QWidget* over)
    : QLabel(over), Opacity(new QGraphicsOpacityEffect(this)),
      Fade(new QPropertyAnimation(Opacity, "opacity", this)) {
    setObjectName(QStringLiteral("Toast"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A notice may quote a collection's text or a file name, never markup.
    setTextFormat(Qt::PlainText);
    setStyleSheet(QStringLiteral("QLabel { background: rgba(40, 40, 40, 225); color: white;"
                                 " border-radius: 6px; padding: 7px 14px; }"));
    setGraphicsEffect(Opacity);
    Fade->setDuration(FadeMs);
    Fade->setStartValue(1.0);
    Fade->setEndValue(0.0);
    connect(Fade, &QPropertyAnimation::finished, this, &QWidget::hide);
    Hold.setSingleShot(true);
    Hold.setInterval(ShownMs);
    connect(&Hold, &QTimer::timeout, Fade, [this] { Fade->start(); });
    hide();
}

void Toast::Show(const QString& text) {
    Fade->stop();
    Opacity->setOpacity(1.0);
    setText(text);
    setAccessibleName(text);
    adjustSize();
    PlaceOver();
    show();
    raise();
    Hold.start();
    // A screen reader hears the notice as the sighted reader sees it.
    QAccessibleEvent shown(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
}

void Toast::PlaceOver() {
    const QWidget* over = parentWidget();
    move((over->width() - width()) / 2, over->height() - height() - 24);
}

} // namespace mirtovan
