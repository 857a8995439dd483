// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture collections imported and read through the reader's core: the tree, goto, the search's result
// lines, the book page and the export, with the database's own book list.
#include "CollectionRecognition.h"
#include "Dataset.h"
#include "ImportedDatabase.h"
#include "ImportedRecord.h"

#include "data/PageLoader.h"
#include "data/StoredText.h"
#include "reading/BookPage.h"
#include "reading/CommonDlgMode.h"
#include "reading/ExportText.h"
#include "reading/HadithReference.h"
#include "reading/NavigationTree.h"
#include "reading/ReadingState.h"
#include "search/SearchSession.h"
#include "support/MessageRecorder.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

using namespace mirtovan;
using namespace mirtovan::testing;

namespace {

// Source gives the file name and import date that the information page reports.
const std::string FixtureFolder = MIRTOVAN_IMPORT_FIXTURES;
const ImportSource Source{"bukhari.json", "2026-12-14"};

// Collects the search's result lines instead of showing them; ClearResultList empties the list, so
// only the lines of the latest search remain.
class ListedControls : public SilentSearchControls {
public:
    void ClearResultList() override { Lines.clear(); }
    void AppendResultLine(const std::string& line, StoredTextForm) override { Lines.push_back(line); }
    std::vector<std::string> Lines;
};

class ImportedCollectionTest : public ::testing::Test {
protected:
    // Reads the fixture, checks that it is recognised as the expected collection, writes its
    // resource DLL into Folder under the collection's library file name, then finds and opens it
    // as the reader does. A failing ASSERT returns from this helper only, and Library() being
    // non-zero shows that the DLL was loaded.
    void Import(const std::string& file, CollectionId collection) {
        const Dataset dataset = ReadDataset(FixtureFolder + "/" + file);
        ASSERT_EQ(RecogniseCollection(dataset, file), collection);
        Folder.Write(std::string(FindCollection(collection)->LibraryFile),
                     BuildResourceDll(ImportedResources(collection, dataset, {file, "2026-12-14"})));
        FindInstalledCollections(State, Folder.Path().string());
        OpenCollection(State, collection);
        ASSERT_NE(State.Library(), 0);
    }

    // The book's page as the reader composes it, with no marker.
    std::string Page(const std::string& book) {
        // BuildBookPage fills in the index, but only the returned page is checked.
        IndexPage index;
        return BuildBookPage(State.Library(), State.Books, State.ApplicationPath, book, "", index);
    }

    // Loads the book's records and its index page (the book number comes from std::stoi, so "2"
    // gives 2) and builds the export bytes with a fixed date, so the output does not change from
    // run to run.
    std::string Export(const std::string& book) {
        LineList records;
        IndexPage index;
        LoadBookPage(State.Library(), State.Collection, book, records);
        LoadIndexPage(State.Library(), State.Collection, std::stoi(book), index);
        return ExportFileBytes(State.Books, book, records, index, "", "14/12/2026");
    }

    TemporaryDirectory Folder;
    MessageRecorder Messages;
    ReadingState State;
};

} // namespace

// The Bukhari fixture seen through the tree, goto, FindHadith, search, the book page and the
// export.
TEST_F(ImportedCollectionTest, BukhariReadsAsTheDatasetMeansIt) {
    Import("bukhari.json", ShahiBukhari);
    const std::vector<TreeNodeSpec> nodes = BuildTreeNodes(State.Books);
    // Two nodes come before the three books, so nodes[2] is book 1 and nodes[4] is book 3.
    ASSERT_EQ(nodes.size(), 2u + 3u);
    EXPECT_EQ(nodes[2].Caption, "1. Revelation");
    // A long caption is cut short and ends in "...", with & kept as the reference the database
    // stores.
    EXPECT_EQ(nodes[4].Caption, "3. Knowledge &amp; Wisdo...");
    EXPECT_EQ(State.Books.ArabicTitle(1),
              "&#1603;&#1578;&#1575;&#1576; &#1575;&#1604;&#1573;&#1610;&#1605;&#1575;&#1606;");
    EXPECT_EQ(ReferencePrompt(State.Books), "&Book/Hadith Number. eg. 2:8");

    // Goto: the dataset's numbers, padded to the layout's width, within the file's three books.
    EXPECT_EQ(ParseReference(State.Books, "3:59"), "003|003 : 059");
    EXPECT_EQ(ParseReference(State.Books, "4:1"), "");
    std::string mail;
    // The mail text is the subject, heading and text joined by bars; a narrator line that is not a
    // name stays in the text, followed by <br>.
    ASSERT_TRUE(FindHadith(State.Library(), State.Books, "002 : 008", &mail));
    EXPECT_EQ(mail,
              "Hadith from Shahi Bukhari.|Book 2. Belief. Hadith 008.|Another tradition on the authority of "
              "Anas has :<br>the same words.");
    ASSERT_TRUE(FindHadith(State.Library(), State.Books, "001 : 002", &mail));
    EXPECT_EQ(mail.substr(0, mail.find("<div")),
              "Hadith from Shahi Bukhari.|Book 1. Revelation. Hadith 002.|Khutba "
              "&amp; prayer &lt;b&gt; | after a bar");
    // The entry with neither English nor Arabic text was left out at import, so its number cannot
    // be found.
    EXPECT_FALSE(FindHadith(State.Library(), State.Books, "002 : 011")); // no text at all: left out

    SearchSession session;
    ListedControls controls;
    session.SetSearchSource(State.ApplicationPath, State.Library(), State.Books);
    // The search store is built before the search runs; page 0 is the first page of results.
    session.BuildSearchStore(controls);
    session.RunSearch("faith", 0, controls);
    EXPECT_EQ(controls.Lines, (std::vector<std::string>{"Book 2. Belief. Hadith 009."}));

    const std::string page = Page("1");
    const std::string arabicOpening =
        "<div dir=\"rtl\" lang=\"ar\" style=\"" + std::string(ArabicTextStyle) + "\">";
    const std::pair<const char*, std::string> shown[] = {
        {"the title band with the Arabic title",
         "<b>Book :</b> 1. Revelation.<br><span dir=\"rtl\" lang=\"ar\" style=\"" +
             std::string(ArabicTextStyle) + "\">&#1603;&#1578;&#1575;&#1576; &#1576;&#1583;&#1569;"},
        {"a name keeps its marks",
         "001 : 001 : Narrated By &#703;Umar bin Al-Kha&#7789;&#7789;&#257;b</font>"},
        {"lines joined, paragraphs kept, the Arabic after the English",
         "I heard the Messenger (&#65018;) say: \"Deeds are judged by their aims.\"<br><br>A second "
         "paragraph "
         "of our own." +
             arabicOpening + "&#1581;&#1614;&#1583;&#1614;&#1617;&#1579;&#1614;&#1606;&#1614;&#1575;"},
        {"no narrator: no label", "001 : 002</font>"},
        {"the picture names book and number only", "alt=\"Book 001, Hadith Number 002.\""},
        {"an Arabic-only section heading reads as one", "<h4 dir=\"rtl\" lang=\"ar\" style=\""},
    };
    for (const auto& [what, text] : shown)
        EXPECT_NE(page.find(text), std::string::npos) << what;
    // No empty "Narrated By" label, no "Volumn" line, and no label made from a narrator sentence
    // on either book's page.
    for (const char* absent : {"Narrated By </font>", "Volumn", "Narrated By Another"})
        EXPECT_EQ(page.find(absent), std::string::npos) << absent;
    EXPECT_EQ(Page("2").find("Narrated By Another"), std::string::npos);

    const std::string exported = Export("2");
    const std::string heading = "Book 002, Hadith Number 008.";
    // The underline has one dash more than the heading, and <br> becomes CRLF in the export.
    EXPECT_NE(exported.find(heading + "\r\n" + std::string(heading.size() + 1, '-') +
                            "\r\nAnother tradition on the authority of Anas has :\r\nthe same words.\r\n"),
              std::string::npos)
        << exported;
    EXPECT_NE(
        exported.find("Narated By Ab\xC5\xAB Hurayra : Faith has sixty-odd branches \xE2\x80\x94 \xE2\x80\x98"
                      "modesty\xE2\x80\x99 is one\xE2\x80\xA6 \xD9\xA1\xD9\xA2\xD9\xA3\r\n\r\n\xD8\xA7"),
        std::string::npos)
        << exported;
    EXPECT_EQ(exported.find("Volumn"), std::string::npos);
    // The export carries no numeric references: every character is written out as UTF-8.
    EXPECT_EQ(exported.find("&#"), std::string::npos);
    EXPECT_TRUE(Messages.Take().empty());
}

// Muslim's hadith numbers are padded to four digits, and the dataset's chapter 0 becomes the book
// after the last.
TEST_F(ImportedCollectionTest, MuslimNumbersItsBooksAsTheDatasetDoes) {
    Import("muslim.json", ShahiMuslim);
    ASSERT_EQ(State.Books.Count(), 3);
    EXPECT_EQ(State.Books.Title(0), "1. The Book of Faith");
    EXPECT_EQ(State.Books.Title(2), "3. Introduction"); // chapter 0 follows the last
    EXPECT_EQ(ReferencePrompt(State.Books), "&Book/Hadith Number. eg. 2:7");
    // Muslim's layout pads the hadith number to four digits, so 7 gives 0007.
    EXPECT_EQ(ParseReference(State.Books, "2:7"), "002|002 : 0007");
    std::string mail;
    ASSERT_TRUE(FindHadith(State.Library(), State.Books, "002 : 0007", &mail));
    EXPECT_EQ(
        mail.substr(0, mail.find("<div")),
        "Hadith from Shahi Muslim.|Book 2. The Book of Purification. Hadith 0007.|Anas reported:<br>The "
        "prayer | at its time.");
    const std::string page = Page("1");
    EXPECT_NE(page.find("001 : 0004</font>"), std::string::npos);
    // No chapter label is put into a record's heading.
    EXPECT_EQ(page.find(" : Chapter "), std::string::npos);
    EXPECT_NE(page.find("alt=\"Book 001, Hadith Number 0004.\""), std::string::npos);

    const std::string exported = Export("3");
    const std::string heading = "Book 003, Hadith Number 0001.";
    EXPECT_NE(
        exported.find(heading + "\r\n" + std::string(heading.size() + 1, '-') +
                      "\r\nIt is narrated on the authority of Ya\xE1\xB8\xA5y\xC4\x81 that:\r\nThe first"),
        std::string::npos)
        << exported;
    EXPECT_NE(exported.find("Book 003, Hadith Number 0002."), std::string::npos);
    EXPECT_EQ(exported.find("Unknown"), std::string::npos) << exported;
    EXPECT_EQ(exported.find("Chapter :"), std::string::npos) << exported;
    EXPECT_TRUE(Messages.Take().empty()); // the index pages the layout reads are there
}

// The Shamaail fixture has four books, and its decimal chapter 2.5 becomes book 4, after the last,
// as the information page reports.
TEST_F(ImportedCollectionTest, ShamaailPlacesItsDecimalChapterAfterTheLast) {
    Import("shamail_muhammadiyah.json", ShamaailTirmidhi);
    ASSERT_EQ(State.Books.Count(), 4);
    EXPECT_EQ(State.Books.Title(2), "3. Shoes");
    EXPECT_EQ(State.Books.Title(3), "4. Living");
    // The third field of a Shamaail record is the number given to ImportedRecord and shows in the
    // heading.
    EXPECT_NE(Page("4").find("004 : 003 : Hadith 1"), std::string::npos);
    const Dataset dataset = ReadDataset(FixtureFolder + "/shamail_muhammadiyah.json");
    EXPECT_NE(ImportedInformationPage(dataset, Source).find("chapter 2.5 of the dataset (Living) is book 4"),
              std::string::npos);
}

// Each collection's record layout: where the book, the number and the narrator go, and how wide
// the number is padded (77 gives 077 or 0077).
TEST(ImportedRecordTest, EachLayout) {
    const DatasetHadith hadith{3, 77, "Narrated Ali:", "Text", "&#1576;"};
    const std::string arabic = ArabicBlock("&#1576;", false);
    const std::pair<CollectionId, std::string> cases[] = {
        {ShahiBukhari, "|003|077|Ali|Text" + arabic},
        {ShahiMuslim, "003||0077|Narrated Ali:<br>Text" + arabic},
        {MaliksMuwatta, "003||077|Narrated Ali:<br>Text" + arabic},
        {AbuDawud, "003||0077|Ali|Text" + arabic},
        {ShamaailTirmidhi, "003|077|4|Narrated Ali:<br>Text" + arabic},
    };
    for (const auto& [collection, record] : cases)
        EXPECT_EQ(ImportedRecord(collection, hadith, 4), record) << collection;
    // A number wider than the padding is kept whole, and with no narrator line and no Arabic
    // neither <br> nor an Arabic block is added.
    EXPECT_EQ(ImportedRecord(ShahiMuslim, {1, 12345, "", "Alone", ""}, 1), "001||12345|Alone");

    // The narrator field holds a name; a sentence begins the text; an empty line is nothing.
    const std::pair<const char*, std::string_view> narrators[] = {
        {"Narrated Abu Huraira:", "001||0001|Abu Huraira|T"},
        {"narrated by Abu Huraira :", "001||0001|Abu Huraira|T"},
        {"Abu Huraira reported:", "001||0001||Abu Huraira reported:<br>T"},
        {"Another tradition on the authority of Anas has :",
         "001||0001||Another tradition on the authority of Anas has :<br>T"},
        {"Narrated", "001||0001||Narrated<br>T"},
        {"", "001||0001||T"},
    };
    for (const auto& [line, record] : narrators)
        EXPECT_EQ(ImportedRecord(AbuDawud, {1, 1, line, "T", ""}, 1), record) << line;

    // An entry with Arabic alone: a section heading reads as a heading, anything else as a paragraph.
    EXPECT_EQ(ImportedRecord(ShahiBukhari, {1, 1, "", "", "&#1576;&#1614;&#1575;&#1576;&#1615; x"}, 1),
              "|001|001||" + ArabicBlock("&#1576;&#1614;&#1575;&#1576;&#1615; x", true));
    EXPECT_EQ(ImportedRecord(ShahiBukhari, {1, 1, "", "", "&#1576;&#1575;&#1604;"}, 1),
              "|001|001||" + ArabicBlock("&#1576;&#1575;&#1604;", false));
    EXPECT_EQ(ArabicBlock("&#1576;", true).substr(0, 31), "<h4 dir=\"rtl\" lang=\"ar\" style=\"");
}

// The page opens with the title and author, then the dataset's description, the reference form
// with an example, and the file and date it was imported from.
TEST(ImportedDatabaseTest, InformationPageSaysHowReferencesAreFormed) {
    const Dataset dataset = ReadDataset(FixtureFolder + "/bukhari.json");
    const std::string page = ImportedInformationPage(dataset, Source);
    EXPECT_EQ(page.substr(0, page.find("<div")), "<p><b>Sahih al-Bukhari</b></p>");
    for (const std::string& text :
         {std::string(
              "<p>Imam Muhammad ibn Isma&#703;&#299;l al-Bukh&#257;r&#299;</p><p>A test collection of our "
              "own &amp; in the dataset's schema. It has three books.</p>"),
          std::string("as in 2:8 (Goto Hadith"),
          std::string("which run on through the whole collection rather than starting again in each book."),
          std::string("<p>Imported from bukhari.json on 2026-12-14: 3 books, 7 hadiths.</p>")})
        EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
}

// The title is tried first and the file name second, even with a path before it; a title and name
// that match no collection give NoCollectionId.
TEST(CollectionRecognitionTest, TitleThenFileName) {
    const std::tuple<std::string_view, std::string_view, CollectionId> cases[] = {
        {"Sahih al-Bukhari", "x.json", ShahiBukhari},
        {"Sahih Muslim", "x.json", ShahiMuslim},
        {"Muwatta Malik", "x.json", MaliksMuwatta},
        {"Sunan Abi Dawud", "x.json", AbuDawud},
        {"Shama'il Muhammadiyah (at-Tirmidhi)", "x.json", ShamaailTirmidhi},
        {"", "/data/db/by_book/other_books/shamail_muhammadiyah.json", ShamaailTirmidhi},
        {"", "abudawud.json", AbuDawud},
        {"Jami` at-Tirmidhi", "tirmidhi.json", NoCollectionId},
    };
    for (const auto& [title, file, collection] : cases) {
        Dataset dataset;
        dataset.Title = title;
        EXPECT_EQ(RecogniseCollection(dataset, file), collection) << title << " " << file;
    }
}
