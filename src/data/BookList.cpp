// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/BookList.h"

#include "data/BookTitles.h"
#include "data/LineList.h"
#include "data/TextRoutines.h"

namespace mirtovan {

// Own stays false and the vectors stay empty, so Count, Title and ShortTitle answer from the
// compiled catalogue and title tables.
BookList::BookList(CollectionId collection) : Id(collection) {}

std::optional<BookList> BookList::FromText(CollectionId collection, std::string_view text) {
    BookList list(collection);
    // Own is set before the text is read; a text that gives no titles is dropped whole rather than
    // returned as an own list with no books.
    list.Own = true;
    list.Titles = SplitLines(text);
    // Blank lines at the end are dropped so they never count as books; blank lines between titles
    // stay and keep later titles on their book numbers.
    while (!list.Titles.empty() && list.Titles.back().empty())
        list.Titles.pop_back();
    // A text of blank lines only gives nullopt, which makes ForDatabase fall back to the compiled
    // list.
    if (list.Titles.empty())
        return std::nullopt;
    return list;
}

BookList BookList::ForDatabase(ModuleHandle database, CollectionId collection) {
    // Only a loaded module (handle not 0) with an id in 1..7 is searched; when "books" is missing
    // or has no titles, the Arabic titles and Goto example are not read either.
    if (database != 0 && IsCollection(collection))
        if (const auto text = FindResourceBytes(database, RT_HTML, BookListResource))
            if (auto own = FromText(collection, *text)) {
                // The Arabic list keeps any trailing blank lines, so its length can differ from
                // Titles; ArabicTitle checks its own bounds.
                if (const auto arabic = FindResourceBytes(database, RT_HTML, ArabicBookListResource))
                    own->ArabicTitles = SplitLines(*arabic);
                if (const auto example = FindResourceBytes(database, RT_HTML, GotoExampleResource))
                    own->Example = Trim(*example);
                return std::move(*own);
            }
    return BookList(collection);
}

// For the compiled list the count is the catalogue's BookCount, 0 for the "none" row and for ids
// outside 0..7.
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

std::string BookList::ArabicTitle(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < ArabicTitles.size()
               ? ArabicTitles[static_cast<std::size_t>(index)]
               : std::string();
}

std::string BookList::ShortTitle(int index, int width) const {
    if (!Own)
        return ShortBookTitle(Id, index, width);
    // An own list answers an unknown index with ShortBookTitle's unknown title; unlike it, the cut
    // counts characters through FirstCharacters, a negative width counts as 0, and no book keeps
    // one character fewer.
    if (index < 0 || index >= Count())
        return ShortBookTitle(Id, -1, width);
    const std::string& title = Titles[static_cast<std::size_t>(index)];
    const std::string_view cut = FirstCharacters(title, static_cast<std::size_t>(std::max(width, 0)));
    if (cut.size() == title.size())
        return title;
    return std::string(cut) + "...";
}

} // namespace mirtovan
