// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture collections imported and read through the reader's core: the tree, goto, the search's result
// lines, the book page and the export, with the database's own book list.
#include "CollectionRecognition.h"
#include "Dataset.h"
#include "ImportedDatabase.h"
#include "ImportedRecord.h"

#include "data/PageLoader.h"
#include "reading/BookPage.h"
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

const std::string FixtureFolder = MIRTOVAN_IMPORT_FIXTURES;
const ImportSource Source{"bukhari.json", "2026-12-14"};

class ListedControls : public SilentSearchControls {
public:
    void ClearResultList() override { Lines.clear(); }
    void AppendResultLine(const std::string& line) override { Lines.push_back(line); }
    std::vector<std::string> Lines;
};

class ImportedCollectionTest : public ::testing::Test {
protected:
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
        IndexPage index;
        return BuildBookPage(State.Library(), State.Books, State.ApplicationPath, book, "", index);
    }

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

TEST_F(ImportedCollectionTest, BukhariReadsWithItsOwnBooks) {
    Import("bukhari.json", ShahiBukhari);
    const std::vector<TreeNodeSpec> nodes = BuildTreeNodes(State.Books);
    ASSERT_EQ(nodes.size(), 2u + 4u);
    EXPECT_EQ(nodes[2].Caption, "1. Revelation");
    EXPECT_EQ(nodes[4].Caption, "3. Knowledge & Wisdo...");
    EXPECT_EQ(nodes[5].Caption, "4. Ablution (Wudu')");

    // Goto: the cited numbers, padded to the layout's width, within the file's four books.
    EXPECT_EQ(ParseReference(State.Books, "4:135"), "004|004 : 135");
    EXPECT_EQ(ParseReference(State.Books, "5:1"), "");
    std::string mail;
    ASSERT_TRUE(FindHadith(State.Library(), State.Books, "002 : 004", &mail));
    EXPECT_EQ(mail,
              "Hadith from Shahi Bukhari.|Vol , Book 2. Belief. Hadith 004.|Narrated By Abu &#124; Huraira : "
              "Faith has sixty-odd branches \x97 \x91modesty\x92 is one\x85 123 &#28450;");
    EXPECT_FALSE(FindHadith(State.Library(), State.Books, "002 : 003")); // the number the file leaves out

    SearchSession session;
    ListedControls controls;
    session.SetSearchSource(State.ApplicationPath, State.Library(), State.Books);
    session.BuildSearchStore(controls);
    session.RunSearch("faith", 0, controls);
    EXPECT_EQ(controls.Lines, (std::vector<std::string>{"Volumn . Book 2. Belief. Hadith 004.",
                                                        "Volumn . Book 2. Belief. Hadith 005.",
                                                        "Volumn . Book 4. Ablution (Wudu'). Hadith 135."}));
    session.RunSearch("ampersand", 0, controls);
    EXPECT_EQ(controls.Lines, (std::vector<std::string>{"Volumn . Book 1. Revelation. Hadith 002."}));

    const std::string page = Page("1");
    EXPECT_NE(page.find("<b>Book :</b> 1. Revelation.</p>"), std::string::npos);
    EXPECT_NE(page.find("001 : 001 : Narrated By 'Umar bin Al-Khattab</font>"), std::string::npos);
    EXPECT_NE(page.find("001 : 002 : Narrated By </font>"), std::string::npos); // the empty narrator
    EXPECT_NE(
        page.find("First line of a hadith without narrator<br>second line | after a bar &amp; an ampersand "
                  "&lt;b&gt;<br>&nbsp;"),
        std::string::npos);
    EXPECT_NE(page.find("saying, \"The reward of deeds depends upon the intentions.\""), std::string::npos);

    const std::string exported = Export("3");
    const std::string heading = "Volumn , Book 003, Hadith Number 006.";
    EXPECT_NE(exported.find("Book 3. Knowledge & Wisdom of the Companions of the Prophet.\r\n"),
              std::string::npos)
        << exported;
    EXPECT_NE(exported.find(heading + "\r\n" + std::string(heading.size() + 1, '-') +
                            "\r\nNarated By Ibn 'Abbas : The Prophet peace be upon him said: "
                            "\"Knowledge is light.\"\r\n"),
              std::string::npos)
        << exported;
    EXPECT_NE(exported.find("Total Hadiths : 1.\r\n"), std::string::npos);
    EXPECT_TRUE(Messages.Take().empty());
}

TEST_F(ImportedCollectionTest, MuslimKeepsTheNarratorInTheTextAndHasItsIndexPages) {
    Import("muslim.json", ShahiMuslim);
    EXPECT_EQ(State.Books.Count(), 3);
    EXPECT_EQ(State.Books.Title(2), "3. The Book of Prayers");
    EXPECT_EQ(ParseReference(State.Books, "3:7"), "003|003 : 0007");
    std::string mail;
    ASSERT_TRUE(FindHadith(State.Library(), State.Books, "003 : 0007", &mail));
    EXPECT_EQ(mail,
              "Hadith from Shahi Muslim.|Book 3. The Book of Prayers. Hadith 0007.|Anas reported:<br>The "
              "prayer | at its time.");
    const std::string page = Page("1");
    EXPECT_NE(page.find("Faith &amp; good deeds: \"the best\" of them."), std::string::npos);
    EXPECT_NE(Export("2").find("Cleanliness is half of faith."), std::string::npos);
    EXPECT_TRUE(Messages.Take().empty()); // the index pages the layout reads are there
}

TEST(ImportedRecordTest, EachLayout) {
    const DatasetHadith hadith{3, 77, "Narrated Ali:", "Text"};
    const std::pair<CollectionId, std::string_view> cases[] = {
        {ShahiBukhari, "|003|077|Ali|Text"},
        {ShahiMuslim, "003||0077|Narrated Ali:<br>Text"},
        {MaliksMuwatta, "003||077|Narrated Ali:<br>Text"},
        {AbuDawud, "003||0077|Ali|Text"},
        {ShamaailTirmidhi, "003|077|4|Narrated Ali:<br>Text"},
    };
    for (const auto& [collection, record] : cases)
        EXPECT_EQ(ImportedRecord(collection, hadith, 4), record) << collection;
    EXPECT_EQ(ImportedRecord(ShahiMuslim, {1, 12345, "", "Alone"}, 1), "001||12345|Alone");
    // The narrator's name as the dataset's lines give it.
    for (const char* line : {"Narrated Abu Huraira:", "narrated by Abu Huraira :", "Abu Huraira"})
        EXPECT_EQ(ImportedRecord(AbuDawud, {1, 1, line, "T"}, 1), "001||0001|Abu Huraira|T") << line;
    EXPECT_EQ(ImportedRecord(AbuDawud, {1, 1, "Narrated", "T"}, 1), "001||0001|Narrated|T");
}

TEST(ImportedDatabaseTest, InformationPageNamesTheSourceAndDate) {
    const Dataset dataset = ReadDataset(FixtureFolder + "/bukhari.json");
    EXPECT_EQ(ImportedInformationPage(dataset, Source),
              "<p><b>Sahih al-Bukhari</b></p><p>Imam Muhammad ibn Isma'il al-Bukhari</p><p>A test collection "
              "of our "
              "own &amp; in the dataset's schema.<br>It has four books.</p><p>Imported from bukhari.json on "
              "2026-12-14: 4 books, 6 hadiths.</p>");
}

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
