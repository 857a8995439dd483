// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/MenuPainter.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <gtest/gtest.h>

namespace mirtovan {
namespace {

// Renders a menu of the main window's kind with the painted look and reads its colours back.
class PaintedMenu : public testing::Test {
protected:
    // SetUp builds a View menu with one item of each kind the tests sample: an item with an icon,
    // the F4 shortcut and image index 2, a separator, a checked checkable item and a disabled
    // item. InitMenuDrawing(bar) is called last, once every action exists.
    void SetUp() override {
        menu = bar.addMenu(QStringLiteral("&View"));
        information = menu->addAction(QStringLiteral("&Hadith Information..."));
        information->setShortcut(QKeySequence(Qt::Key_F4));
        // The icon is filled solid red, so one pixel sampled at the picture's position tells it
        // apart from the column and text area colours.
        QPixmap picture(16, 16);
        picture.fill(Qt::red);
        information->setIcon(QIcon(picture));
        information->setProperty(MenuImageIndexProperty, 2);
        menu->addSeparator();
        listings = menu->addAction(QStringLiteral("&Book/Chapter Listings"));
        listings->setCheckable(true);
        listings->setChecked(true);
        disabled = menu->addAction(QStringLiteral("&Delete Bookmarks..."));
        disabled->setEnabled(false);
        InitMenuDrawing(bar);
    }

    // Polishing and adjusting the size first makes the menu lay out its items before grab renders
    // it off screen. The rectangles from actionGeometry then line up with the image.
    QImage Render() {
        menu->ensurePolished();
        menu->adjustSize();
        return menu->grab().toImage();
    }

    // The rectangle is in the menu's own coordinates, which are also pixel coordinates in the
    // image that Render returns.
    QRect ItemRect(QAction* action) { return menu->actionGeometry(action); }

    // The menu comes from bar.addMenu, so the bar is its parent, and the menu and action pointers
    // live as long as the fixture.
    QMenuBar bar;
    QMenu* menu = nullptr;
    QAction* information = nullptr;
    QAction* listings = nullptr;
    QAction* disabled = nullptr;
};

// The samples at x = left+1 and left+19 are column colour and the sample at left+20 is text area,
// which pins the column to exactly 20 pixels. The red sample at (2+8, 1+8) is the middle of a
// 16x16 picture placed 2 across and 1 down in the item.
TEST_F(PaintedMenu, PictureColumnTextAreaAndPicture) {
    const QImage image = Render();
    const QRect item = ItemRect(information);
    ASSERT_TRUE(item.isValid());
    EXPECT_EQ(image.pixelColor(item.left() + 1, item.center().y()), MenuColumnColour) << "picture column";
    EXPECT_EQ(image.pixelColor(item.left() + 19, item.top()), MenuColumnColour) << "column is 20 wide";
    EXPECT_EQ(image.pixelColor(item.left() + 20, item.top()), MenuTextAreaColour) << "text area starts at 20";
    EXPECT_EQ(image.pixelColor(item.right() - 1, item.bottom()), MenuTextAreaColour);
    EXPECT_EQ(image.pixelColor(item.left() + 2 + 8, item.top() + 1 + 8), QColor(Qt::red))
        << "picture at 2,1 inside the column";
}

// setActiveAction highlights the item, which should fill the whole row with the column colour, the
// text area included. The far corner of the disabled item is sampled to show the highlight does
// not spill onto other rows.
TEST_F(PaintedMenu, SelectedItemTakesTheColumnColourAcross) {
    menu->setActiveAction(information);
    const QImage image = Render();
    const QRect item = ItemRect(information);
    EXPECT_EQ(image.pixelColor(item.left() + 20, item.top()), MenuColumnColour);
    EXPECT_EQ(image.pixelColor(item.right() - 1, item.bottom()), MenuColumnColour);
    const QRect other = ItemRect(disabled);
    EXPECT_EQ(image.pixelColor(other.right() - 1, other.bottom()), MenuTextAreaColour) << "others stay pale";
}

TEST_F(PaintedMenu, SeparatorIsOneLineTwoPixelsShortOfEachSide) {
    const QImage image = Render();
    QRect separator;
    for (QAction* action : menu->actions())
        if (action->isSeparator())
            separator = ItemRect(action);
    ASSERT_TRUE(separator.isValid());
    const int h = separator.height();
    // The row picked depends on whether h and h/2 are odd or even. For h = 10 it is top+5; for h =
    // 9, h/2 = 4 is even, so top+4; for h = 7, h/2 = 3 is odd, so top+4.
    const int y = separator.top() + (h % 2 == 0 || (h / 2) % 2 == 0 ? h / 2 : h / 2 + 1);
    // x = left+30 lies past the 20-pixel column, so the line also crosses the text area. right-1
    // falls inside the 2-pixel margin at the right.
    EXPECT_EQ(image.pixelColor(separator.left() + 30, y), MenuColumnColour) << "the line";
    EXPECT_EQ(image.pixelColor(separator.right() - 1, y), MenuTextAreaColour)
        << "2 pixels short of the right";
    // The neighbouring row is taken below when the line is on the top row and above otherwise, so
    // both reads stay inside the separator. That row must be text area colour, which proves the
    // line is one pixel thick.
    EXPECT_EQ(image.pixelColor(separator.left() + 30, y == separator.top() ? y + 1 : y - 1),
              MenuTextAreaColour);
}

// Scans the rectangle with both edges included and stops at the first pixel that exactly equals
// colour. An empty rectangle gives false.
bool HasColour(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// A pixel counts when its gray level is under below. A threshold of 100 catches black text, while
// 140 also catches the mid gray of disabled text.
bool HasDarkText(const QImage& image, const QRect& area, int below) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < below)
                return true;
    return false;
}

TEST_F(PaintedMenu, CheckedItemShowsRoundedBoxWithBlackOutlineAndATick) {
    const QImage image = Render();
    const QRect item = ItemRect(listings);
    // The box runs from 6 pixels inside the column's edges; its outline is black, its fill the column colour.
    const int middle = item.top() + item.height() / 2;
    EXPECT_EQ(image.pixelColor(item.left() + 6, middle), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(item.left() + 8, item.top() + 8), MenuColumnColour);
    EXPECT_EQ(image.pixelColor(item.left() + 3, middle), MenuColumnColour);
    // Inside the box a dark tick says "checked"; unchecked, the column is empty.
    const QRect inside(item.left() + 8, item.top() + 8, 8, item.height() - 16);
    EXPECT_TRUE(HasDarkText(image, inside, 100));
    listings->setChecked(false);
    EXPECT_FALSE(HasDarkText(Render(), inside, 100));
}

// Direct painting covers what a rendered menu cannot show on its own: gray text of a disabled item, the
// shortcut at the far side, the menu-bar look and right-to-left mirroring.
QImage PaintItem(const MenuItemLook& look, bool selected, QSize size = QSize(200, 20)) {
    // The white fill means any pixel DrawMenuItem does not touch stays white.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawMenuItem(painter, look, image.rect(), selected);
    return image;
}

// The item is drawn selected. The caption area, x 20 to 139, must hold no pixel darker than 100
// yet some darker than 140, so the text is gray and not black.
TEST(DrawMenuItem, DisabledTextIsGrayEvenWhenSelected) {
    MenuItemLook look;
    look.Caption = QStringLiteral("&Delete Bookmarks...");
    look.Enabled = false;
    const QImage image = PaintItem(look, true);
    const QRect caption(20, 0, 120, 20);
    EXPECT_FALSE(HasDarkText(image, caption, 100)) << "no black text on a disabled item";
    EXPECT_TRUE(HasDarkText(image, caption, 140)) << "gray text is drawn";
}

// In the 200x20 item the shortcut must land in x 170 to 199, and the first 20 columns, the picture
// column, stay free of text. With RightToLeft the column colour moves to x = 199, the text area
// colour to x = 0, and the shortcut to x 0 to 29.
TEST(DrawMenuItem, ShortcutAtTheFarSideAndMirroredRightToLeft) {
    MenuItemLook look;
    look.Caption = QStringLiteral("&Find...");
    look.Shortcut = QStringLiteral("F3");
    const QImage leftToRight = PaintItem(look, false);
    EXPECT_TRUE(HasDarkText(leftToRight, QRect(170, 0, 30, 20), 100)) << "shortcut at the right";
    EXPECT_FALSE(HasDarkText(leftToRight, QRect(0, 0, 20, 20), 100));

    look.RightToLeft = true;
    const QImage rightToLeft = PaintItem(look, false);
    EXPECT_EQ(rightToLeft.pixelColor(199, 10), MenuColumnColour) << "picture column at the right";
    EXPECT_EQ(rightToLeft.pixelColor(0, 10), MenuTextAreaColour);
    EXPECT_TRUE(HasDarkText(rightToLeft, QRect(0, 0, 30, 20), 100)) << "shortcut at the left";
}

// A menu bar item without an image index shows no text area colour at all, and its caption starts
// within the first 20 pixels. With HasImageIndex set, the first 20 pixels carry no text and the
// caption sits in x 20 to 59.
TEST(DrawMenuItem, MenuBarItemsAreColumnColouredAndOnlyFileKeepsItsColumn) {
    MenuItemLook search;
    search.Caption = QStringLiteral("&Search");
    search.OnMenuBar = true;
    const QImage plain = PaintItem(search, false, QSize(60, 20));
    EXPECT_FALSE(HasColour(plain, plain.rect(), MenuTextAreaColour));
    EXPECT_TRUE(HasDarkText(plain, QRect(0, 0, 20, 20), 100)) << "caption uses the whole item";

    // The copy keeps OnMenuBar true from search, so only the caption and image index differ.
    MenuItemLook file = search;
    file.Caption = QStringLiteral("&File");
    file.HasImageIndex = true;
    const QImage withColumn = PaintItem(file, false, QSize(60, 20));
    EXPECT_FALSE(HasDarkText(withColumn, QRect(0, 0, 20, 20), 100)) << "caption starts after the column";
    EXPECT_TRUE(HasDarkText(withColumn, QRect(20, 0, 40, 20), 100));
}

} // namespace
} // namespace mirtovan
