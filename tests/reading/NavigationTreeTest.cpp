// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/NavigationTree.h"

#include <gtest/gtest.h>

namespace mirtovan {
namespace {

// Node 0 is always the Home node and node 1 the collection, with tag suffix 0 and not a child.
// Then comes one child node per book, so Extras with three books gives 5 nodes.
TEST(NavigationTree, ExtrasHasHomeCollectionAndThreeBooks) {
    const std::vector<TreeNodeSpec> nodes = BuildTreeNodes(Extras);
    ASSERT_EQ(nodes.size(), 5u);
    EXPECT_EQ(nodes[0].Caption, "Velkarin Solutions");
    EXPECT_EQ(nodes[0].Tag, "Home");
    EXPECT_EQ(nodes[0].Picture, TreePicture::Home);
    EXPECT_EQ(nodes[1].Caption, "Hadith : Extras");
    EXPECT_EQ(nodes[1].Tag, "Hadith~0");
    EXPECT_EQ(nodes[1].Picture, TreePicture::Collection);
    EXPECT_FALSE(nodes[1].IsChild);
    for (int book = 1; book <= 3; ++book) {
        // BookNodePosition maps a book number counted from 1 to its node index. Here that is book
        // + 1, because the Home and collection nodes come first.
        const TreeNodeSpec& node = nodes[BookNodePosition(book)];
        EXPECT_EQ(node.Tag, "Hadith~" + std::to_string(book));
        EXPECT_EQ(node.Picture, TreePicture::Book);
        EXPECT_TRUE(node.IsChild);
        EXPECT_FALSE(node.Caption.empty());
    }
}

// 93 books give 95 nodes (Home, the collection, books 1 to 93), so the last book is at 93 + 1 =
// 94.
TEST(NavigationTree, BukhariEndsWithBook93AtPosition94) {
    const std::vector<TreeNodeSpec> nodes = BuildTreeNodes(ShahiBukhari);
    ASSERT_EQ(nodes.size(), 95u);
    EXPECT_EQ(nodes[94].Tag, "Hadith~93");
    EXPECT_EQ(BookNodePosition(93), 94);
}

// NoCollectionId, an id past the last collection and a negative id all give the Home node alone,
// not an empty list.
TEST(NavigationTree, NoCollectionGivesTheHomeNodeOnly) {
    for (const CollectionId id : {NoCollectionId, 8, -1}) {
        const std::vector<TreeNodeSpec> nodes = BuildTreeNodes(id);
        ASSERT_EQ(nodes.size(), 1u);
        EXPECT_EQ(nodes[0].Tag, "Home");
    }
}

// Each case gives a position, a node count and the expected neighbours. The first node has no
// previous and the last has no next. Position -1 has neither, and a single node has neither.
TEST(NavigationTree, NeighboursInFullOrderStopAtTheEnds) {
    struct Case {
        int Position, Count;
        std::optional<int> Previous, Next;
    };
    for (const Case& c : {Case{0, 5, std::nullopt, 1}, Case{1, 5, 0, 2}, Case{2, 5, 1, 3},
                          Case{4, 5, 3, std::nullopt}, Case{-1, 5, std::nullopt, std::nullopt},
                          Case{-1, 1, std::nullopt, std::nullopt}, Case{0, 1, std::nullopt, std::nullopt}}) {
        // The position and count are streamed so that a failure names its case.
        EXPECT_EQ(PreviousNodePosition(c.Position, c.Count), c.Previous) << c.Position << " of " << c.Count;
        EXPECT_EQ(NextNodePosition(c.Position, c.Count), c.Next) << c.Position << " of " << c.Count;
    }
}

} // namespace
} // namespace mirtovan
