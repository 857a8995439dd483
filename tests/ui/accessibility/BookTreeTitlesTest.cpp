// SPDX-License-Identifier: GPL-3.0-or-later
// The navigation tree cuts long book titles to its width; each book's node carries the whole title as its
// tooltip and as the name a screen reader reads, for every compiled list and for a database's own
// list.

#include "data/BookList.h"
#include "reading/NavigationTree.h"
#include "ui/main/BookTree.h"
#include "ui/widgets/Windows1252.h"

#include <QTreeWidgetItem>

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

} // namespace
} // namespace mirtovan
