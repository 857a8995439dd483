// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/NavigationTree.h"

namespace mirtovan {

// Example: book 3 gives "Hadith~3", and book 0 gives the collection node's tag.
std::string HadithTag(int book) {
    return std::string(HadithTagName) + "~" + std::to_string(book);
}

// Home always comes first, and an id outside the catalogue gets home alone. Book k (1-based) lands
// at position k + 1, which matches BookNodePosition, while ShortTitle is handed the 0-based index
// k - 1.
std::vector<TreeNodeSpec> BuildTreeNodes(const BookList& books) {
    const CollectionId collection = books.Collection();
    std::vector<TreeNodeSpec> nodes;
    nodes.push_back({std::string(HomeNodeCaption), std::string(HomeTag), TreePicture::Home, false});
    if (!IsCollection(collection))
        return nodes;
    const CollectionInfo& info = *FindCollection(collection);
    nodes.push_back({std::string(info.TreeCaption), HadithTag(0), TreePicture::Collection, false});
    for (int book = 1; book <= books.Count(); ++book)
        nodes.push_back(
            {books.ShortTitle(book - 1, info.TreeTitleWidth), HadithTag(book), TreePicture::Book, true});
    return nodes;
}

// Among 5 nodes, position 3 gives 2, and position 0 or any position from 5 up gives nullopt.
std::optional<int> PreviousNodePosition(int position, int count) {
    if (position <= 0 || position >= count)
        return std::nullopt;
    return position - 1;
}

// Among 5 nodes, position 3 gives 4, while position 4 or a negative position gives nullopt.
std::optional<int> NextNodePosition(int position, int count) {
    if (position < 0 || position + 1 >= count)
        return std::nullopt;
    return position + 1;
}

} // namespace mirtovan
