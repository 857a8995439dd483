// SPDX-License-Identifier: GPL-3.0-or-later
// The navigation tree cuts long book titles to its width; each book's node carries the whole title as its
// tooltip and as the name a screen reader reads, for every compiled list and for a database's own list. A
// title is plain text wherever it shows, whatever markup it looks like.

#include "data/BookList.h"
#include "reading/NavigationTree.h"
#include "support/TemporaryDirectory.h"
#include "ui/main/BookTree.h"
#include "ui/widgets/Windows1252.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QTreeWidgetItem>

#include <sys/inotify.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>

namespace mirtovan {
namespace {

void ExpectWholeTitles(const BookTree& tree, const BookList& books) {
    ASSERT_EQ(tree.NodeCount(), BookNodePosition(books.Count()) + 1);
    for (int book = 1; book <= books.Count(); ++book) {
        const QTreeWidgetItem& node = *tree.NodeAt(BookNodePosition(book));
        const QString title = FromWindows1252(books.Title(book - 1));
        EXPECT_EQ(node.toolTip(0), title) << "book " << book;
        EXPECT_EQ(node.data(0, Qt::AccessibleTextRole).toString(), title) << "book " << book;
    }
}

TEST(BookTreeTitles, EveryBookNodeCarriesItsWholeTitle) {
    for (CollectionId collection = FirstCollectionId; collection <= LastCollectionId; ++collection) {
        SCOPED_TRACE(collection);
        BookTree tree(nullptr);
        tree.BuildTree(collection, false);
        ExpectWholeTitles(tree, collection);
    }
}

TEST(BookTreeTitles, AnOwnBookListCarriesItsWholeTitles) {
    const std::optional<BookList> books = BookList::FromText(
        AbuDawud, "1. Purification, as the imported dataset calls it\r\n2. Prayer\r\n3. Caf\xe9s\r\n");
    ASSERT_TRUE(books);
    BookTree tree(nullptr);
    tree.BuildTree(*books, false);
    ExpectWholeTitles(tree, *books);
    EXPECT_TRUE(tree.NodeAt(BookNodePosition(1))->text(0).endsWith(QStringLiteral("..."))); // cut on screen
}

// The tooltip Qt shows for the node under the mouse, or nullptr.
QLabel* ToolTipOf(BookTree& tree, int position) {
    const QRect node = tree.visualItemRect(tree.NodeAt(position));
    QHelpEvent hover(QEvent::ToolTip, node.center(), tree.viewport()->mapToGlobal(node.center()));
    QApplication::sendEvent(tree.viewport(), &hover);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible())
            return qobject_cast<QLabel*>(window);
    return nullptr;
}

// A title naming a picture is shown as it stands when the mouse rests on its book: the tooltip is plain text
// and the file is never opened (rich text would read it, and a FIFO or a device there would hang the reader).
TEST(BookTreeTitles, ATitleThatLooksLikeMarkupIsPlainTextInTheTooltip) {
    const testing::TemporaryDirectory folder;
    const std::string picture = folder.Write("picture.png", "a picture's place");
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, picture.c_str(), IN_OPEN | IN_ACCESS), 0);
    const std::string title = "1. <img src=\"" + picture + "\"> Purification & <b>Prayer</b>";
    const std::optional<BookList> books = BookList::FromText(AbuDawud, title + "\r\n2. Fasting\r\n");
    ASSERT_TRUE(books);
    BookTree tree(nullptr);
    tree.BuildTree(*books, false);
    tree.resize(300, 400);
    tree.show();
    QApplication::processEvents();

    QLabel* tip = ToolTipOf(tree, BookNodePosition(1));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->textFormat(), Qt::PlainText);
    EXPECT_EQ(tip->text(), FromWindows1252(title));
    tip->grab(); // laid out and drawn
    QApplication::processEvents();
    char events[4096];
    EXPECT_LT(::read(watch, events, sizeof events), 0) << "the file named in the title was opened";
    QToolTip::hideText();
    ::close(watch);
}

} // namespace
} // namespace mirtovan
