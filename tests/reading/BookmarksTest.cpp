// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/Bookmarks.h"

#include <gtest/gtest.h>

using namespace mirtovan;

namespace {

// Builds count distinct keys in book 001, numbered from 101 up, so a list can be filled to any
// size without duplicates; for example, Keys(2) gives "001 : 101" and "001 : 102".
LineList Keys(int count) {
    LineList keys;
    for (int i = 1; i <= count; ++i)
        keys.push_back("001 : " + std::to_string(100 + i));
    return keys;
}

} // namespace

// The caption splits the key at its colon and keeps the blanks on both sides. For example, "003 :
// 077" gives "Book 003 " + "... Hadith " + " 077", which is why the expected text has two blanks
// before 077. A key with no colon becomes the whole book part and leaves the hadith part empty.
TEST(Bookmarks, CaptionsKeepTheKeysBlanks) {
    struct Case {
        const char* key;
        const char* caption;
    } cases[] = {
        {"003 : 077", "Book 003 ... Hadith  077"},
        {"075 : 5.066", "Book 075 ... Hadith  5.066"},
        {"3:77", "Book 3... Hadith 77"},
        {"no colon", "Book no colon... Hadith "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BookmarkCaption(c.key), c.caption);
    // Each delete choice is the key's caption with every '&' dropped, so "0&1 : 2&" is shown as
    // "Book 01 ... Hadith  2".
    EXPECT_EQ(BookmarkDeleteChoices({"003 : 077", "0&1 : 2&"}),
              (LineList{"Book 003 ... Hadith  077", "Book 01 ... Hadith  2"}));
}

TEST(Bookmarks, LoadedValuesAreTrimmedAndTheirGapsClosed) {
    // Indexes here are zero-based, so values[1] is the value named Bookmark2.
    std::vector<std::string> values(MaximumBookmarks);
    values[1] = "005 : 012";
    values[2] = "  010 : 001 ";
    // A value that holds only blanks counts as empty and is dropped, just like the empty slots.
    values[5] = "   ";
    values[19] = "020 : 020";
    EXPECT_EQ(BookmarksFromValues(values), (LineList{"005 : 012", "010 : 001", "020 : 020"}));
    // An empty input needs no slots at all and gives an empty list.
    EXPECT_EQ(BookmarksFromValues({}), LineList{});
    // Value names are one-based: slot 1 is Bookmark1.
    EXPECT_EQ(BookmarkValueName(1), "Bookmark1");
    EXPECT_EQ(BookmarkValueName(20), "Bookmark20");
}

TEST(Bookmarks, AddRefusesTheTwentyFirstAndADuplicate) {
    // With 19 entries the next add is allowed and fills the list to the limit of 20.
    LineList bookmarks = Keys(19);
    EXPECT_EQ(AddBookmark(bookmarks, "002 : 001"), std::nullopt);
    ASSERT_EQ(bookmarks.size(), 20u);
    EXPECT_EQ(bookmarks.back(), "002 : 001");
    // At 20 entries a new key is refused with a message and the list stays as it was, as the next
    // check shows.
    EXPECT_EQ(AddBookmark(bookmarks, "002 : 002"),
              "Unable to add bookmark. A maximum of 20 bookmarks are allowed.");
    EXPECT_EQ(bookmarks, [] {
        LineList expected = Keys(19);
        expected.push_back("002 : 001");
        return expected;
    }());

    // The duplicate test compares the stored entry after trimming, so " 003 : 077 " matches "003 :
    // 077". "003 : 0777" is not a match because the comparison is exact, not by prefix. The stored
    // entry keeps its blanks.
    LineList few{" 003 : 077 "};
    EXPECT_EQ(AddBookmark(few, "003 : 077"), "Unable to add bookmark. Bookmark is already present.");
    EXPECT_EQ(AddBookmark(few, "003 : 0777"), std::nullopt);
    EXPECT_EQ(few, (LineList{" 003 : 077 ", "003 : 0777"}));
}

TEST(Bookmarks, AddStoresTheEntriesAndDeleteRewritesAllTwenty) {
    // Saving writes one value per entry, numbered from Bookmark1 in list order.
    EXPECT_EQ(SavedBookmarkValues({"005 : 012", "010 : 001"}),
              (std::vector<BookmarkValue>{{"Bookmark1", "005 : 012"}, {"Bookmark2", "010 : 001"}}));

    // Stored: Bookmark1 empty, Bookmark2 005 : 012, Bookmark3 010 : 001; the first is deleted.
    std::vector<std::string> stored(MaximumBookmarks);
    stored[1] = "005 : 012";
    stored[2] = "010 : 001";
    // Loading closes the gap, so the list is {"005 : 012", "010 : 001"} before its first entry is
    // erased.
    LineList bookmarks = BookmarksFromValues(stored);
    bookmarks.erase(bookmarks.begin());
    // The rewrite covers all 20 names and blanks the unused ones, so a value left over in
    // Bookmark2 would not come back on the next load.
    const std::vector<BookmarkValue> rewritten = RewrittenBookmarkValues(bookmarks);
    ASSERT_EQ(rewritten.size(), 20u);
    EXPECT_EQ(rewritten[0], (BookmarkValue{"Bookmark1", "010 : 001"}));
    for (int slot = 2; slot <= 20; ++slot)
        EXPECT_EQ(rewritten[static_cast<std::size_t>(slot - 1)],
                  (BookmarkValue{BookmarkValueName(slot), ""}));
    // What is written reads back as the list.
    std::vector<std::string> reread;
    // Writing a full list and reading those values back gives the same list again.
    for (const auto& [name, value] : RewrittenBookmarkValues(Keys(20)))
        reread.push_back(value);
    EXPECT_EQ(BookmarksFromValues(reread), Keys(20));
}

// The book is the number before the colon, and leading blanks are allowed: " 75 : 5.066" gives 75.
// A non-number or an empty key gives nullopt.
TEST(Bookmarks, BookOfAKey) {
    EXPECT_EQ(BookmarkBook("003 : 077"), 3);
    EXPECT_EQ(BookmarkBook(" 75 : 5.066"), 75);
    EXPECT_EQ(BookmarkBook("abc : 077"), std::nullopt);
    EXPECT_EQ(BookmarkBook(""), std::nullopt);
}
