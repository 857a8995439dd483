// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/BookList.h"

#include "data/BookTitles.h"
#include "data/LineList.h"

namespace mirtovan {

BookList::BookList(CollectionId collection) : Id(collection) {}

std::optional<BookList> BookList::FromText(CollectionId collection, std::string_view text) {
    BookList list(collection);
    list.Own = true;
    list.Titles = SplitLines(text);
    while (!list.Titles.empty() && list.Titles.back().empty())
        list.Titles.pop_back();
    if (list.Titles.empty())
        return std::nullopt;
    return list;
}

BookList BookList::ForDatabase(ModuleHandle database, CollectionId collection) {
    if (database != 0 && IsCollection(collection))
        if (const auto text = FindResourceBytes(database, RT_HTML, BookListResource))
            if (auto own = FromText(collection, *text))
                return std::move(*own);
    return BookList(collection);
}

int BookList::Count() const {
    if (Own)
        return static_cast<int>(Titles.size());
    const CollectionInfo* info = FindCollection(Id);
    return info ? info->BookCount : 0;
}

std::string BookList::Title(int index) const {
    if (!Own)
        return BookTitle(Id, index);
    return index >= 0 && index < Count() ? Titles[static_cast<std::size_t>(index)] : std::string();
}

std::string BookList::ShortTitle(int index, int width) const {
    if (!Own)
        return ShortBookTitle(Id, index, width);
    if (index < 0 || index >= Count())
        return ShortBookTitle(Id, -1, width);
    const std::string& title = Titles[static_cast<std::size_t>(index)];
    if (static_cast<int>(title.size()) <= width)
        return title;
    return title.substr(0, static_cast<std::size_t>(std::max(width, 0))) + "...";
}

} // namespace mirtovan
