// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dataset.h"

#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace mirtovan;
using mirtovan::testing::TemporaryDirectory;

namespace {

// A collection in the schema around the given chapters and hadiths.
std::string Collection(std::string_view chapters, std::string_view hadiths) {
    // Builds the smallest object ParseDataset accepts around two raw fragments. The chapters and
    // hadiths are pasted into their arrays as JSON text, so a caller can put in broken entries,
    // nulls or numbers of any form.
    return R"({"id": 1, "metadata": {"length": 1, "english": {"title": "T", "author": "A", "introduction": ""},
               "arabic": {"title": "", "author": "", "introduction": ""}},
               "chapters": [)" +
           std::string(chapters) + R"(], "hadiths": [)" + std::string(hadiths) + "]}";
}

// With only this chapter, id 7 makes book 7. Books 1 to 6 are then empty, which yields the "6 book
// numbers" note in later cases.
const std::string OneChapter = R"({"id": 7, "bookId": 1, "english": "One", "arabic": ""})";

// Number, english and chapter go in as raw JSON, so "\"4\"" becomes a string and "1e400" an
// out-of-range number. An empty number leaves "idInBook" out altogether.
std::string Hadith(std::string_view number, std::string_view english, std::string_view chapter = "7") {
    return R"({"id": 1, "chapterId": )" + std::string(chapter) + R"(, "bookId": 1, "arabic": "",)" +
           (number.empty() ? "" : R"("idInBook": )" + std::string(number) + ",") + R"("english": )" +
           std::string(english) + "}";
}

// English part with both narrator and text present, used wherever the content of a hadith does not
// matter.
const std::string Text = R"({"narrator": "N", "text": "T"})";

// Message only has to appear somewhere in the error text, so a prefix like "the file is not JSON
// (" is enough for cases whose detail varies.
struct BadCase {
    const char* Name;
    std::string Json;
    std::string Message;
};

} // namespace

TEST(DatasetTest, ReadsTheSchema) {
    const Dataset dataset = ParseDataset(
        Collection(OneChapter + R"(, {"id": 9, "bookId": 1, "english": null, "arabic": "\u0628"})",
                   Hadith("1", Text) + "," + Hadith("3", R"({"narrator": null, "text": "U & V"})", "9")));
    EXPECT_EQ(dataset.Title, "T");
    EXPECT_EQ(dataset.Author, "A");
    // A whole-number chapter id n becomes book n, at index n-1. Ids 7 and 9 give nine books at
    // indexes 6 and 8, and the seven others make up the single note checked below.
    ASSERT_EQ(dataset.Books.size(), 9u); // numbered by their ids; 1 to 6 and 8 are empty
    EXPECT_EQ(dataset.Books[6].Title, "One");
    EXPECT_EQ(dataset.Books[8].ArabicTitle, "&#1576;");
    EXPECT_EQ(dataset.Books[8].ChapterId, "9");
    // A book made only to fill a gap has no chapter id.
    EXPECT_EQ(dataset.Books[0].ChapterId, "");
    ASSERT_EQ(dataset.Hadiths.size(), 2u);
    // Book is the 1-based book number, not an index. A null narrator becomes empty text, and the
    // ampersand is escaped as in folded record text.
    EXPECT_EQ(dataset.Hadiths[1].Book, 9);
    EXPECT_EQ(dataset.Hadiths[1].Number, 3);
    EXPECT_EQ(dataset.Hadiths[1].Narrator, "");
    EXPECT_EQ(dataset.Hadiths[1].Text, "U &amp; V");
    EXPECT_EQ(dataset.Notes,
              (std::vector<std::string>{"7 book numbers that no chapter has left as empty books"}));
}

// Chapter ids that are not whole numbers from 1, such as 0, 8.2 or a string, are placed after the
// highest book. In the first case, ids 1 and 2 keep books 1 and 2, id 0 becomes book 3, and its
// hadith therefore gets book 3. In the second case, 3.0 counts as the whole number 3 and keeps
// book 3, while 8.2 becomes book 4.
TEST(DatasetTest, OddButReadableEntriesAreKeptAndReported) {
    struct Case {
        const char* Name;
        std::string Chapters;
        std::string Hadiths;
        // The chapter id text of each book, in book order, with empty text for books that only
        // fill a gap.
        std::vector<std::string> ChapterIds; // of books 1..
        std::vector<int> BookOfHadith;
        std::vector<std::string> Notes;
    };
    // In the last case, the second entry's English text is empty but its Arabic is kept. The third
    // entry has only a blank in Arabic and only control characters in English, so it counts as
    // having no text and is dropped. That leaves two hadiths, both in book 7.
    const Case cases[] = {
        {"an introduction numbered 0 follows the last chapter",
         R"({"id": 0, "english": "Intro"}, {"id": 1, "english": "One"}, {"id": 2, "english": "Two"})",
         Hadith("1", Text, "0") + "," + Hadith("2", Text, "2"),
         {"1", "2", "0"},
         {3, 2},
         {"1 chapter without a whole number from 1 as its id placed after the last: 0 is book 3"}},
        {"a decimal chapter id follows the last, the others keep their numbers",
         R"({"id": 1}, {"id": 8.2}, {"id": 2}, {"id": 3.0})",
         Hadith("1", Text, "8.2") + "," + Hadith("2", Text, "3"),
         {"1", "2", "3", "8.2"},
         {4, 3},
         {"1 chapter without a whole number from 1 as its id placed after the last: 8.2 is book 4"}},
        {"a text id is accepted",
         R"({"id": "8b"}, {"id": 1})",
         Hadith("1", Text, "\"8b\""),
         {"1", "8b"},
         {2},
         {"1 chapter without a whole number from 1 as its id placed after the last: 8b is book 2"}},
        {"an entry with only Arabic is kept, one with no text is left out",
         OneChapter,
         Hadith("1", Text) + "," +
             R"({"idInBook": 2, "chapterId": 7, "arabic": "\u0628\u0627\u0628", "english": {"text": ""}},)" +
             R"({"idInBook": 3, "chapterId": 7, "arabic": " ", "english": {"text": "\u0000\u0007"}})",
         {"", "", "", "", "", "", "7"},
         {7, 7},
         {"6 book numbers that no chapter has left as empty books",
          "1 entry without English text kept with their Arabic",
          "1 entry with neither English nor Arabic text left out"}},
    };
    // Whole vectors are compared, so book order, hadith order and the order of the notes all
    // matter.
    for (const Case& c : cases) {
        const Dataset dataset = ParseDataset(Collection(c.Chapters, c.Hadiths));
        std::vector<std::string> ids;
        for (const DatasetBook& book : dataset.Books)
            ids.push_back(book.ChapterId);
        EXPECT_EQ(ids, c.ChapterIds) << c.Name;
        std::vector<int> books;
        for (const DatasetHadith& hadith : dataset.Hadiths)
            books.push_back(hadith.Book);
        EXPECT_EQ(books, c.BookOfHadith) << c.Name;
        EXPECT_EQ(dataset.Notes, c.Notes) << c.Name;
    }
}

TEST(DatasetTest, BadFilesAreRefusedWithTheirReason) {
    const std::string good = Collection(OneChapter, Hadith("1", Text));
    std::string manyWithoutNumber;
    // Twenty-three hadiths all numbered 0, which is outside 1 to 999999. The error names the first
    // twenty, ending at "hadith 20", and sums up the rest as "and 3 more".
    for (int i = 1; i <= 23; ++i)
        manyWithoutNumber += (i > 1 ? "," : "") + Hadith("0", Text);
    // An unterminated array holding a 3000-character run of x and then multi-byte characters. The
    // quoted "last read" keeps only the tail after "...", with 35 x's and the characters whole, so
    // the cut never splits a character.
    const std::string longLine = "[\"" + std::string(3000, 'x') + "\xD8\xA8\xD8\xA8 ";
    const BadCase cases[] = {
        {"empty", "", "the file is empty"},
        {"blank", " \n\t", "the file is empty"},
        {"not JSON", "Sahih al-Bukhari\n",
         "the file is not JSON (parse error at line 1, column 1: syntax error while parsing value - invalid "
         "literal; last read: 'S')"},
        {"truncated", good.substr(0, good.size() / 2), "the file is not JSON ("},
        {"a long line is quoted short, in whole characters", longLine,
         "; last read: '..." + std::string(35, 'x') + "\xD8\xA8\xD8\xA8 ')"},
        {"a number too large for a double", Collection(OneChapter, Hadith("1e400", Text)),
         "the file is not JSON (number overflow parsing '1e400')"},
        {"not an object", "[1, 2]", "the file is not a collection of the dataset: it holds no JSON object"},
        {"no metadata", R"({"chapters": [], "hadiths": []})", "the collection has no \"metadata\""},
        {"title not text", R"({"metadata": {"english": {"title": 5}}})",
         "\"metadata.english\": \"title\" is not a text"},
        {"chapters not a list", Collection("", "").replace(Collection("", "").find("[]"), 2, "{}"),
         "the collection: \"chapters\" is not a list"},
        {"no chapters", Collection("", Hadith("1", Text)), "the collection has no chapters"},
        {"chapter without an id", Collection(R"({"english": "x"})", Hadith("1", Text)),
         "chapter 1 has no \"id\""},
        {"chapter id twice", Collection(OneChapter + "," + OneChapter, Hadith("1", Text)),
         "the chapter id 7 is used twice"},
        {"no hadiths", Collection(OneChapter, ""), "the collection has no hadiths"},
        {"missing number", Collection(OneChapter, Hadith("1", Text) + "," + Hadith("", Text)),
         "hadith 2 of the file has no number (\"idInBook\" is missing or not a whole number from 1 to "
         "999999)"},
        {"number not a number", Collection(OneChapter, Hadith("\"4\"", Text)),
         "hadith 1 of the file has no number"},
        {"duplicate number", Collection(OneChapter, Hadith("4", Text) + "," + Hadith("4", Text)),
         "hadith 2 of the file (number 4) has a number that an earlier hadith has"},
        {"no such chapter", Collection(OneChapter, Hadith("1", Text, "8")),
         "hadith 1 of the file (number 1) belongs to no chapter of the collection (\"chapterId\" 8)"},
        {"every hadith reported, the first twenty named", Collection(OneChapter, manyWithoutNumber),
         "hadith 20 of the file has no number (\"idInBook\" is missing or not a whole number from 1 to "
         "999999)\nand 3 more"},
    };
    // Any case that parses without throwing is a failure. An exception of another type leaves the
    // loop and fails the test.
    for (const BadCase& c : cases) {
        try {
            ParseDataset(c.Json);
            ADD_FAILURE() << c.Name << ": accepted";
        } catch (const DatasetError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.Message), std::string::npos) << c.Name << ": " << message;
            // Every message must stay under 2500 bytes, which the long line and the twenty-three
            // errors would exceed if they were quoted or listed in full.
            EXPECT_LT(message.size(), 2500u) << c.Name;
        }
    }
}

// The fixture folder holds 1.json and 2.json. Reading the folder, or the two files named in
// reverse order, must give the same result: Purification then Prayer, three hadiths with the last
// in book 2, and no notes.
TEST(DatasetTest, ChapterFilesJoinInTheirChaptersOrder) {
    // The folder, and its files named one by one in another order, give the same collection.
    const std::string folder = std::string(MIRTOVAN_IMPORT_FIXTURES) + "/abudawud";
    for (const std::vector<std::string>& paths :
         {std::vector<std::string>{folder},
          std::vector<std::string>{folder + "/2.json", folder + "/1.json"}}) {
        const Dataset dataset = ReadDataset(paths);
        EXPECT_EQ(dataset.Title, "Sunan Abi Dawud");
        ASSERT_EQ(dataset.Books.size(), 2u);
        EXPECT_EQ(dataset.Books[0].Title, "Purification");
        EXPECT_EQ(dataset.Books[1].Title, "Prayer");
        ASSERT_EQ(dataset.Hadiths.size(), 3u);
        EXPECT_EQ(dataset.Hadiths[2].Book, 2);
        EXPECT_TRUE(dataset.Notes.empty());
    }
    // A single chapter file is still accepted, but its last note asks for the folder or all of its
    // chapter files.
    const Dataset one = ReadDataset(folder + "/2.json");
    EXPECT_EQ(one.Notes.back(),
              "the file holds one chapter of the collection: give its folder, or all its chapter "
              "files, to import the whole collection");
    // A folder with no files named like 1.json yields an error that names the expected pattern.
    TemporaryDirectory empty;
    try {
        ReadDataset(empty.Path().string());
        ADD_FAILURE() << "an empty folder was read";
    } catch (const DatasetError& error) {
        EXPECT_STREQ(error.what(), "the folder holds no chapter files of the dataset (1.json, 2.json, ...)");
    }
}

TEST(DatasetTest, UnreadableAndHugeFilesAreRefusedBeforeTheyAreRead) {
    // Both a missing path and "/" are refused with DatasetError rather than some other exception.
    EXPECT_THROW(ReadDataset("/nonexistent/bukhari.json"), DatasetError);
    EXPECT_THROW(ReadDataset("/"), DatasetError);
    TemporaryDirectory folder;
    const std::string huge = folder.Write("bukhari.json", "{");
    // One byte over LargestDatasetBytes. The expected message gives both sizes, 536870913 and
    // 536870912, and the lone "{" is never parsed, because the size check comes first.
    std::filesystem::resize_file(huge, LargestDatasetBytes + 1); // sparse: no disk is used
    try {
        ReadDataset(huge);
        ADD_FAILURE() << "accepted";
    } catch (const DatasetError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "the file is too large for a collection (536870913 bytes; at most 536870912)");
    }
}
