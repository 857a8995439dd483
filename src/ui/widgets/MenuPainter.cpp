// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/MenuPainter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace mirtovan {
namespace {

// Half of the height, a half rounded to the even neighbour.
int HalfRoundedToEven(int height) {
    const int floor = height / 2;
    if (height % 2 == 0)
        return floor;
    // For odd heights, the even one of floor and floor + 1 is taken: 20 gives 10, 21 gives 10, 23
    // gives 12.
    return floor % 2 == 0 ? floor : floor + 1;
}

// The action under the centre of the item's rectangle in a menu or menu bar; null for any other
// widget or when no action lies there.
QAction* ActionOf(const QStyleOption& option, const QWidget* widget) {
    if (const auto* menu = qobject_cast<const QMenu*>(widget))
        return menu->actionAt(option.rect.center());
    if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
        return bar->actionAt(option.rect.center());
    return nullptr;
}

MenuItemLook LookOf(const QStyleOptionMenuItem& option, const QWidget* widget, bool onMenuBar) {
    MenuItemLook look;
    // The text is split at its first tab: "&Open\tCtrl+O" gives the caption "&Open" and the
    // shortcut "Ctrl+O"; with no tab the whole text is the caption and the shortcut is empty.
    const int tab = static_cast<int>(option.text.indexOf(QLatin1Char('\t')));
    look.Caption = tab < 0 ? option.text : option.text.left(tab);
    look.Shortcut = tab < 0 ? QString() : option.text.mid(tab + 1);
    look.Enabled = option.state & QStyle::State_Enabled;
    // A checked flag counts only on a checkable item.
    look.Checked = option.checkType != QStyleOptionMenuItem::NotCheckable && option.checked;
    look.IsDefault = option.menuItemType == QStyleOptionMenuItem::DefaultItem;
    look.Separator = option.menuItemType == QStyleOptionMenuItem::Separator;
    look.OnMenuBar = onMenuBar;
    look.RightToLeft = option.direction == Qt::RightToLeft;
    if (const QAction* action = ActionOf(option, widget)) {
        const QVariant index = action->property(MenuImageIndexProperty);
        // A negative picture number counts as none, the same as an absent property.
        look.HasImageIndex = index.isValid() && index.toInt() >= 0;
    }
    if (!option.icon.isNull())
        look.Picture = option.icon.pixmap(16, 16, look.Enabled ? QIcon::Normal : QIcon::Disabled);
    return look;
}

} // namespace

// Steps in order: the text area, the whole item on the menu bar, the picture column, the
// selection, the picture, the check box, and then either the separator or the captions. Each step
// paints over the one before it. The 20-pixel column sits at the left, or at the right for
// right-to-left: for a rect from x 0 to 199 it starts at x 180.
void DrawMenuItem(QPainter& canvas, const MenuItemLook& item, const QRect& rect, bool selected) {
    canvas.save();
    const QRect column = item.RightToLeft
                             ? QRect(rect.right() + 1 - MenuPictureColumnWidth, rect.top(),
                                     MenuPictureColumnWidth, rect.height())
                             : QRect(rect.left(), rect.top(), MenuPictureColumnWidth, rect.height());
    QRect text = item.RightToLeft ? rect.adjusted(0, 0, -MenuPictureColumnWidth, 0)
                                  : rect.adjusted(MenuPictureColumnWidth, 0, 0, 0);
    canvas.fillRect(text, MenuTextAreaColour);
    if (item.OnMenuBar) {
        canvas.fillRect(rect, MenuColumnColour);
        // A menu-bar item without a picture number or picture lets its text use the whole rect, so
        // no empty column is left beside it.
        if (!item.HasImageIndex && item.Picture.isNull())
            text = rect;
    }
    canvas.fillRect(column, MenuColumnColour);
    QColor textColour = item.Enabled ? QColor(Qt::black) : MenuGrayTextColour;
    // The selection covers only the text area; the column keeps its own colour.
    if (selected)
        canvas.fillRect(text, MenuColumnColour);

    if (!item.Picture.isNull())
        canvas.drawPixmap(column.left() + 2, column.top() + 1, item.Picture);
    if (item.Checked) {
        canvas.setPen(Qt::black);
        canvas.setBrush(MenuColumnColour);
        // Inset 6 pixels from the column's inclusive edges: in a 20-pixel column the box runs from
        // left + 6 to left + 13.
        const QRect box(QPoint(column.left() + 6, column.top() + 6),
                        QPoint(column.right() - 6, column.bottom() - 6));
        canvas.drawRoundedRect(box, 1.5, 1.5);
        // The tick inside the box: a box alone reads as unchecked.
        canvas.save();
        canvas.setRenderHint(QPainter::Antialiasing);
        canvas.setPen(QPen(item.Enabled ? QColor(Qt::black) : MenuGrayTextColour, 1.6));
        // The tick's three points are fractions of the box, so it scales with the box.
        const QPointF tick[] = {{box.left() + box.width() * 0.22, box.top() + box.height() * 0.52},
                                {box.left() + box.width() * 0.42, box.top() + box.height() * 0.74},
                                {box.left() + box.width() * 0.80, box.top() + box.height() * 0.26}};
        canvas.drawPolyline(tick, 3);
        canvas.restore();
    }
    if (item.Separator) {
        // The separator is drawn across the item's full width less 2 pixels at each end, and the
        // function returns before any caption. The restore there balances the save at the top.
        const int y = text.top() + HalfRoundedToEven(text.height());
        canvas.setPen(MenuColumnColour);
        canvas.drawLine(rect.left() + 2, y, rect.right() - 2, y);
        canvas.restore();
        return;
    }

    QFont font = canvas.font();
    font.setFamily(QStringLiteral("Tahoma"));
    canvas.setFont(font);
    const int align = item.RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    const int flags = align | Qt::AlignTop | Qt::TextShowMnemonic;
    // The leading space here and the trailing space on the shortcut keep both texts off the item's
    // edges.
    const QString caption = QLatin1Char(' ') + item.Caption;
    canvas.setLayoutDirection(item.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    if (item.IsDefault) {
        canvas.setPen(MenuGrayTextColour);
        // A default item gets a grey copy offset one pixel right and one down from the black
        // caption drawn next, as a shadow. Its caption is black even when the item is disabled.
        canvas.drawText(text.adjusted(1, 3, 1, 0), flags, caption);
        textColour = Qt::black;
    }
    canvas.setPen(textColour);
    text.setTop(text.top() + 2);
    canvas.drawText(text, flags, caption);
    const int shortcutAlign = item.RightToLeft ? Qt::AlignLeft : Qt::AlignRight;
    // The shortcut is drawn in the same rect, aligned to the side opposite the caption.
    canvas.drawText(text, shortcutAlign | Qt::AlignTop, item.Shortcut + QLatin1Char(' '));
    canvas.restore();
}

// Fusion is the base, so the elements not handled here and all measuring come from Fusion whatever
// the platform's style.
MenuPainter::MenuPainter() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void MenuPainter::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // Only menu-item options of these two elements are painted here; anything else goes to the
    // base style.
    if (item && (element == CE_MenuItem || element == CE_MenuBarItem)) {
        const bool onMenuBar = element == CE_MenuBarItem;
        DrawMenuItem(*painter, LookOf(*item, widget, onMenuBar), option->rect,
                     option->state & State_Selected);
        return;
    }
    if (element == CE_MenuEmptyArea) {
        painter->fillRect(option->rect, MenuTextAreaColour);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void MenuPainter::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    // The menu's panel and frame take the text-area colour, so no base-style border shows around
    // the items.
    if (element == PE_PanelMenu || element == PE_FrameMenu) {
        painter->fillRect(option->rect, MenuTextAreaColour);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int MenuPainter::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    // Items fill the menu from edge to edge, so the picture column runs down its left side.
    if (metric == PM_MenuPanelWidth || metric == PM_MenuHMargin || metric == PM_MenuVMargin)
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize MenuPainter::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                    const QWidget* widget) const {
    QSize measured = QProxyStyle::sizeFromContents(type, option, size, widget);
    // A menu-bar item with a picture number keeps its picture column, so it is wider by the column.
    const auto* bar = qobject_cast<const QMenuBar*>(widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // The action is found by comparing its text with the option's text; any match that has a
    // picture number widens the item by the column.
    if (type == CT_MenuBarItem && bar && item) {
        for (const QAction* action : bar->actions())
            if (action->text() == item->text && action->property(MenuImageIndexProperty).isValid())
                measured.rwidth() += MenuPictureColumnWidth;
    }
    return measured;
}

void InitMenuDrawing(QMenuBar& mainMenu) {
    // One style object serves the bar and all its menus. Parenting it to the bar deletes it with
    // the bar.
    auto* painter = new MenuPainter;
    painter->setParent(&mainMenu);
    mainMenu.setStyle(painter);
    // Only the menus already under the bar when this runs get the style; menus added later keep
    // their own.
    for (QMenu* menu : mainMenu.findChildren<QMenu*>())
        menu->setStyle(painter);
    mainMenu.update();
}

} // namespace mirtovan
