// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's painted menus: every item of the menu bar and of its drop-down menus is painted in the
// program's own colours, with a picture column, a rounded check box, a separator line, Tahoma captions and
// the shortcut at the far side. Measuring stays with the base style.

#include <QColor>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>

class QAction;
class QMenuBar;
class QPainter;

namespace mirtovan {

inline const QColor MenuTextAreaColour{192, 216, 216};
inline const QColor MenuColumnColour{152, 200,
                                     200}; // picture column, menu bar, selection, check box, separator
inline const QColor MenuGrayTextColour{128, 128, 128};
inline constexpr int MenuPictureColumnWidth = 20;

// What painting one item needs to know.
struct MenuItemLook {
    QString Caption;  // with its "&" mnemonic
    QString Shortcut; // the platform's text, e.g. "F4"; empty for none
    QPixmap Picture;  // null for none
    bool HasImageIndex = false;
    bool Enabled = true;
    bool Checked = false;
    bool IsDefault = false;
    bool Separator = false;
    bool OnMenuBar = false;
    bool RightToLeft = false;
};

void DrawMenuItem(QPainter& canvas, const MenuItemLook& item, const QRect& rect, bool selected);

// The action property holding an item's picture number in the menu picture list; absent means none.
inline constexpr char MenuImageIndexProperty[] = "MenuImageIndex";

class MenuPainter : public QProxyStyle {
public:
    MenuPainter();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
};

// Gives the menu bar and every menu under it the painted look. The style is owned by the menu bar.
void InitMenuDrawing(QMenuBar& mainMenu);

} // namespace mirtovan
