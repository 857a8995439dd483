// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The navigation tree's content, free of widgets: the home node, the collection node and one node per book,
// in the tree's full order, with their captions, tags and pictures.

#include "data/BookList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

enum class TreePicture { Home = 0, Collection = 1, Book = 2 };

struct TreeNodeSpec {
    std::string Caption; // Windows-1252
    std::string Tag;     // the node's TreeNodeTag
    TreePicture Picture;
    bool IsChild; // book nodes sit under the collection node
};

inline constexpr std::string_view HomeNodeCaption = "Velkarin Solutions";
inline constexpr std::string_view HomeTag = "Home";
inline constexpr std::string_view HadithTagName = "Hadith";

// "Hadith~" + book; book 0 is the collection node.
std::string HadithTag(int book);

// The nodes of the tree for a collection, in full order: home, then (for 1..7) the collection and its books.
std::vector<TreeNodeSpec> BuildTreeNodes(const BookList& books);

// Full-order position of book k's node.
constexpr int BookNodePosition(int book) {
    return book + 1;
}

// The neighbour in full order of position among count nodes; nullopt at the ends.
std::optional<int> PreviousNodePosition(int position, int count);
std::optional<int> NextNodePosition(int position, int count);

} // namespace mirtovan
