// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Toast.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

namespace mirtovan {
namespace {

// A screen reader announces an alert as it appears, as it does a desktop notification; a plain label it
// reads only when the user goes to it.
QAccessibleInterface* AccessibleAsAlert(const QString& className, QObject* object) {
    if (className == QLatin1String(Toast::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

Toast::Toast(QWidget* over)
    : QLabel(over), Opacity(new QGraphicsOpacityEffect(this)),
      Fade(new QPropertyAnimation(Opacity, "opacity", this)) {
    static const bool announcedAsAlert = (QAccessible::installFactory(AccessibleAsAlert), true);
    (void)announcedAsAlert;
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
