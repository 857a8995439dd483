// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A short notice of what a command did, shown over the bottom of a widget and fading by itself: nothing to
// close and nothing that takes the focus.

#include <QLabel>
#include <QTimer>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

namespace mirtovan {

class Toast : public QLabel {
    Q_OBJECT
public:
    // The notice shows over over's bottom centre.
    explicit Toast(QWidget* over);

    // Shows text at once (replacing a notice still showing), holds it ShownMs, then fades it in FadeMs.
    void Show(const QString& text);

    static constexpr int ShownMs = 2500;
    static constexpr int FadeMs = 700;

private:
    void PlaceOver();

    QGraphicsOpacityEffect* Opacity;
    QPropertyAnimation* Fade;
    QTimer Hold;
};

} // namespace mirtovan
