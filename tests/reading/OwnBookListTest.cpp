// SPDX-License-Identifier: GPL-3.0-or-later
// The reading routines on a database that carries its own book list, and on the compiled lists.
#include "data/BookList.h"

#include "data/BookTitles.h"
#include "data/LineList.h"
#include "data/PageLoader.h"
#include "reading/BookPage.h"
#include "reading/ExportText.h"
#include "reading/HadithReference.h"
#include "reading/NavigationTree.h"
#include "reading/ReadingState.h"
#include "support/MessageRecorder.h"
#include "support/OwnBookListDatabase.h"

#include <gtest/gtest.h>

using namespace mirtovan;
using namespace mirtovan::testing;

namespace {

// SetUp writes an install whose Bukhari database carries its own book list, finds it and opens
// Bukhari. State.Books is then the database's list, not the compiled one. ASSERT_NE stops the test
// if no library was opened.
class OwnBookListTest : public ::testing::Test {
protected:
    void SetUp() override {
        FindInstalledCollections(State, WriteOwnBookListInstall(Folder));
        OpenCollection(State, ShahiBukhari);
        ASSERT_NE(State.Library(), 0);
    }

    // The folder holds the written install for the whole test. Messages collects whatever the
    // reading routines report and is checked empty at the end of the page test.
    TemporaryDirectory Folder;
    MessageRecorder Messages;
    ReadingState State;
};

} // namespace

// For each compiled collection, BookList(id) must agree with the BookTitle and ShortBookTitle
// tables, including the out-of-range indexes -1 and Count(). A default BookList has no books.
TEST(BookListTest, CompiledListsAreTheTables) {
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id) {
        const BookList books(id);
        EXPECT_FALSE(books.IsOwn());
        EXPECT_EQ(books.Count(), FindCollection(id)->BookCount);
        for (int index : {-1, 0, books.Count() - 1, books.Count()}) {
            EXPECT_EQ(books.Title(index), BookTitle(id, index));
            EXPECT_EQ(books.ShortTitle(index, 20), ShortBookTitle(id, index, 20));
        }
    }
    EXPECT_EQ(BookList().Count(), 0);
}

TEST(BookListTest, OwnListText) {
    // FromText splits on both "\r\n" and "\n" and drops the empty trailing lines, giving three
    // titles. Index 3 is past the end and gives an empty title.
    const auto books = BookList::FromText(AbuDawud, "1. One\r\n2. Two\n3. Three\r\n\r\n");
    ASSERT_TRUE(books);
    EXPECT_TRUE(books->IsOwn());
    EXPECT_EQ(books->Count(), 3);
    EXPECT_EQ(books->Title(1), "2. Two");
    EXPECT_EQ(books->Title(3), "");
    // A title longer than the width is cut to that many characters plus "...". "3. Three" is 8
    // characters, so width 8 keeps it whole.
    EXPECT_EQ(books->ShortTitle(2, 4), "3. T...");
    EXPECT_EQ(books->ShortTitle(2, 8), "3. Three");
    // A negative index gives "Not Known", while an index past the end gives an empty string, even
    // for another collection.
    EXPECT_EQ(books->ShortTitle(-1, 8), "Not Known");
    EXPECT_EQ(BookList::FromText(ShamaailTirmidhi, "1. A\r\n")->ShortTitle(5, 8), "");
    // Text with no title in it gives no list at all, not an empty one.
    EXPECT_FALSE(BookList::FromText(AbuDawud, ""));
    EXPECT_FALSE(BookList::FromText(AbuDawud, "\r\n\r\n"));
}

// The Dawud database has no "books" resource and the Muslim one has an empty list, so both keep
// their compiled counts, 36 and 43. Bukhari's database was never written, so its compiled 93 is
// used.
TEST(BookListTest, DatabaseWithoutOwnListKeepsTheCompiledOne) {
    TemporaryDirectory folder;
    folder.Write("Dawud32.dll", BuildResourceDll({{"ad1", RT_HTML, "001|1|0001|A|B\r\n"}}));
    folder.Write("Muslim32.dll", BuildResourceDll({{"books", RT_HTML, "\r\n"}, {"m1", RT_HTML, "x"}}));
    ReadingState state;
    FindInstalledCollections(state, folder.Path().string());
    OpenCollection(state, AbuDawud);
    EXPECT_FALSE(state.Books.IsOwn());
    EXPECT_EQ(state.Books.Count(), 36);
    OpenCollection(state, ShahiMuslim); // an empty list is no list
    EXPECT_FALSE(state.Books.IsOwn());
    EXPECT_EQ(state.Books.Count(), 43);
    OpenCollection(state, ShahiBukhari); // not installed: no database, the compiled list
    EXPECT_EQ(state.Books.Count(), 93);
}

TEST_F(OwnBookListTest, TreeListsTheOwnBooks) {
    // The own list has four books, so 2 + 4 = 6 nodes. The first caption is cut to 20 characters
    // plus "...", the third fits whole.
    const std::vector<TreeNodeSpec> nodes = BuildTreeNodes(State.Books);
    ASSERT_EQ(nodes.size(), 6u);
    EXPECT_EQ(nodes[2].Caption, "1. Beginning of Reve...");
    EXPECT_EQ(nodes[4].Caption, "3. Fasting");
    EXPECT_EQ(nodes[5].Tag, "Hadith~4");
    const int count = static_cast<int>(nodes.size());
    EXPECT_EQ(NextNodePosition(BookNodePosition(3), count), BookNodePosition(4));
    EXPECT_EQ(NextNodePosition(BookNodePosition(4), count), std::nullopt);
    // The previous node of book 1 is node 1, the collection node; only Home lies before it.
    EXPECT_EQ(PreviousNodePosition(BookNodePosition(1), count), 1);
}

TEST_F(OwnBookListTest, GotoIsBoundedByTheOwnCountAndFindsTheCitedNumber) {
    // ParseReference bounds the book by the list it is given. Book 4 is in the own list and book 5
    // is not, while Bukhari's compiled 93 books accept 5. The result is "book|book : number" with
    // padded fields.
    EXPECT_EQ(ParseReference(State.Books, "4:7563"), "004|004 : 7563");
    EXPECT_EQ(ParseReference(State.Books, "5:1"), "");
    EXPECT_EQ(ParseReference(ShahiBukhari, "5:1"), "005|005 : 001"); // the compiled list has 93
    std::string mail;
    // FindHadith finds the cited "004 : 7563" in the library and writes the mail text. Number 7564
    // is not in the database, so the second call fails.
    ASSERT_TRUE(FindHadith(State.Library(), State.Books, "004 : 7563", &mail));
    // A collection with its own list has no volume: the mail leaves it out.
    EXPECT_EQ(mail,
              "Hadith from Shahi Bukhari.|Book 4. Trade. Hadith 7563.|Narrated By Ibn Umar : Honest trade");
    EXPECT_FALSE(FindHadith(State.Library(), State.Books, "004 : 7564"));
}

TEST_F(OwnBookListTest, PageHeaderAndExportNameTheOwnTitle) {
    IndexPage index;
    // The page header and the export both take the long title from the own list. The export is
    // built from the records LoadBookPage read for book "2", which it counts as two.
    const std::string page =
        BuildBookPage(State.Library(), State.Books, State.ApplicationPath, "2", "", index);
    EXPECT_NE(page.find(std::string("<b>Book :</b> ") + OwnLongTitle + ".</p>"), std::string::npos);
    LineList records;
    ASSERT_TRUE(LoadBookPage(State.Library(), ShahiBukhari, "2", records));
    const std::string text = ExportFileBytes(State.Books, "2", records, index, "", "14/12/2026");
    EXPECT_NE(text.find(std::string("Book ") + OwnLongTitle + ".\r\n"), std::string::npos);
    EXPECT_NE(text.find("Total Hadiths : 2.\r\n"), std::string::npos);
    EXPECT_TRUE(Messages.Take().empty());
}
