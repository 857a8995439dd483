// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The book count and titles of the open collection. A plug-in database may carry its own list (the resource
// "books": one title per line, line k the title of book k, "3. Title" as the compiled tables write them);
// imported collections do, since a dataset's books need not match the compiled tables. Without one the
// compiled catalogue and title tables hold. Every routine that counts or names books asks this object.
//
// A database that carries its own list is an imported collection, and says so by it: its texts write what
// the code page lacks as references (StoredText.h), its pages, lines and plain texts leave out the fields it
// has no value for, and it may carry its books' Arabic titles ("books_ar": line k the title of book k) and
// the example reference of its Goto prompt ("goto_example": "2:32").

#include "data/CollectionCatalogue.h"
#include "data/StoredText.h"
#include "platform/ResourceModule.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

inline constexpr std::string_view BookListResource = "books";
inline constexpr std::string_view ArabicBookListResource = "books_ar";
inline constexpr std::string_view GotoExampleResource = "goto_example";

// How a collection's texts are matched wherever a text is found (search, marker, find in page).
enum class MatchingRule {
    Original, // the original databases' own matching: Windows-1252 bytes, case aside, byte for byte as ever
    Reader,   // imported collections: what the page shows, marks and letter forms aside (data/ReaderQuery.h)
};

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
    // How the database's texts are stored: with references for an imported collection.
    StoredTextForm TextForm() const {
        return Own ? StoredTextForm::WithReferences : StoredTextForm::Windows1252;
    }
    int Count() const;

    // The full title of book index + 1; empty for an index outside the list.
    std::string Title(int index) const;

    // The title cut to width characters followed by "..." when longer; an unknown index gives the
    // collection's unknown title (see ShortBookTitle).
    std::string ShortTitle(int index, int width) const;

    // The Arabic title of book index + 1 as stored; empty when the database carries none.
    std::string ArabicTitle(int index) const;

    // The reference that the Goto prompt gives as its example ("2:32"); empty when the database carries none.
    const std::string& GotoExample() const { return Example; }

private:
    CollectionId Id = NoCollectionId;
    bool Own = false;
    std::vector<std::string> Titles; // the own list only
    std::vector<std::string> ArabicTitles;
    std::string Example;
};

// The rule of a collection: a database that carries its own book list is imported and takes the reader's.
inline MatchingRule MatchingRuleOf(const BookList& books) {
    return books.IsOwn() ? MatchingRule::Reader : MatchingRule::Original;
}

} // namespace mirtovan
