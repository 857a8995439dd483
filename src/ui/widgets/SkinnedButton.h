// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A flat tool button with a picture, skinned through a style sheet: raised and lit under the mouse, pressed
// in when down.

#include <QToolButton>

namespace mirtovan {

class SkinnedButton : public QToolButton {
    Q_OBJECT
public:
    // Places the button at x, top 8, width x 32, with the picture from resource.
    SkinnedButton(const char* name, const QString& resource, int x, int width, QWidget* parent);

    // The style sheet of the tool panel and its buttons.
    static QString PanelStyleSheet();
};

} // namespace mirtovan
