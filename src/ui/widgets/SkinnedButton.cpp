// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/SkinnedButton.h"

namespace mirtovan {

SkinnedButton::SkinnedButton(const char* name, const QString& resource, int x, int width, QWidget* parent)
    : QToolButton(parent) {
    // The object name lets a style sheet or lookup address the button.
    setObjectName(QString::fromLatin1(name));
    setIcon(QIcon(resource));
    setIconSize(QSize(24, 24));
    setAutoRaise(true);
    // No focus, so clicking a button leaves the keyboard focus where it was. The auto-raise keeps
    // the button flat until the mouse is over it.
    setFocusPolicy(Qt::NoFocus);
    // A 32-pixel height around the 24-pixel picture leaves 4 pixels above and below it.
    setGeometry(x, 8, width, 32);
}

QString SkinnedButton::PanelStyleSheet() {
    // The selectors apply only under a widget named ToolPanel. Its hover and pressed colours are
    // the same values as the menus' text-area and column colours. The frameShape 5 rule colours
    // QFrame::VLine separators in the panel.
    return QStringLiteral(
        "#ToolPanel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(226, 226, 226),"
        " stop:1 rgb(196, 196, 196)); border-bottom: 1px solid rgb(150, 150, 150); }"
        "#ToolPanel QToolButton { border: 1px solid transparent; border-radius: 3px; background: "
        "transparent; }"
        "#ToolPanel QToolButton:hover { border-color: rgb(120, 150, 150);"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(240, 250, 250),"
        " stop:1 rgb(192, 216, 216)); }"
        "#ToolPanel QToolButton:pressed { border-color: rgb(90, 120, 120); background: rgb(152, 200, 200); }"
        "#ToolPanel QFrame[frameShape=\"5\"] { color: rgb(150, 150, 150); }");
}

} // namespace mirtovan
