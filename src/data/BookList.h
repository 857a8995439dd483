// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The book count and titles of the open collection. A plug-in database may carry its own list (the resource
// "books": one title per line, line k the title of book k, "3. Title" as the compiled tables write them);
// imported collections do, since a dataset's books need not match the compiled tables. Without one the
// compiled catalogue and title tables hold. Every routine that counts or names books asks this object.

#include "data/CollectionCatalogue.h"
#include "platform/ResourceModule.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

inline constexpr std::string_view BookListResource = "books";

class BookList {
public:
    // The compiled list of a collection; 0 (or any id outside 1..7) has no books. Implicit, so that a bare
    // collection id stands for its compiled list wherever a list is asked for.
    BookList(CollectionId collection = NoCollectionId);

    // A list of the collection's own, from the text of its resource; nullopt for a list with no titles.
    static std::optional<BookList> FromText(CollectionId collection, std::string_view text);

    // The database's own list when it carries one that can be read, else the compiled list.
    static BookList ForDatabase(ModuleHandle database, CollectionId collection);

    CollectionId Collection() const { return Id; }
    bool IsOwn() const { return Own; }
    int Count() const;

    // The full title of book index + 1; empty for an index outside the list.
    std::string Title(int index) const;

    // The title cut to width characters followed by "..." when longer; an unknown index gives the
    // collection's unknown title (see ShortBookTitle).
    std::string ShortTitle(int index, int width) const;

private:
    CollectionId Id = NoCollectionId;
    bool Own = false;
    std::vector<std::string> Titles; // the own list only
};

} // namespace mirtovan
