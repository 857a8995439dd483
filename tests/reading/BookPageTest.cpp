// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/BookPage.h"

#include "platform/ResourceDllWriter.h"
#include "reading/PageComposer.h"
#include "support/MessageRecorder.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

using namespace mirtovan;
using mirtovan::testing::MessageRecorder;

namespace {

const std::string AppPath = "/opt/mirtovan/";

class BookPageTest : public ::testing::Test {
protected:
    // Builds a resource DLL from the entries, writes it into the temporary folder and loads it,
    // keeping the handle so that TearDown frees it.
    ModuleHandle Open(const std::vector<ResourceEntry>& resources) {
        Module = LoadResourceModule(Folder.Write("Plugin32.dll", BuildResourceDll(resources)));
        return Module;
    }
    // Module stays 0 in tests that never call Open.
    void TearDown() override { FreeResourceModule(Module); }

    mirtovan::testing::TemporaryDirectory Folder;
    ModuleHandle Module = 0;
    MessageRecorder Messages;
    // BuildBookPage fills this for Muslim books; as a member it can be preset and then inspected.
    IndexPage IndexLines;
};

} // namespace

TEST_F(BookPageTest, WholeSmallPageToTheCharacter) {
    // An empty second field gives "Narrated By" and "A" gives "The Authority Of". The search term
    // matches "text" whatever its case and is written back in red as given, TEXT. Record rows take
    // the classes f1, then f4.
    Open({{"ex2", RT_HTML, "2||001|Umar|First <b>text</b>\r\n2|A|002|Ali|Second text\r\n"}});
    const std::string page = BuildBookPage(Module, Extras, AppPath, "2", "TEXT", IndexLines);
    const std::string lib = "res:///opt/mirtovan/QorvRes32.dll/";
    EXPECT_EQ(
        page,
        "<HTML><HEAD><link rel=\"stylesheet\" href=\"" + lib +
            "styles_css\"></HEAD>"
            "<BODY leftmargin=\"0\" topmargin=\"3\">"
            "<table class=\"t1\" cellspacing=\"0\" cellpadding=\"0\" bgcolor=\"#E0F0F0\"><tr>"
            "<td bgcolor=\"#E0F0F0\" background=\"" +
            lib +
            "title_background_gif\">"
            "<img border=\"0\" src=\"" +
            lib +
            "hadith_books_gif\"></td>"
            "<td width=\"100%\" background=\"" +
            lib +
            "title_background_gif\"><font class=\"f4\"><b><p>Selected "
            "Hadith :</b> Extras.<br><b>Book :</b> 2. An Nawawi's Forty Hadith.</p></font></td></tr></table>"
            "<br><br>\r\n"
            "\r\n"
            "<table class=\"t1\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"3%\"><img border=\"0\" "
            "alt=\"Hadith Number 001.\" src=\"" +
            lib +
            "marker_off_gif\"></td>"
            "<td width=\"97%\"><font class=\"g1\">2 : 001 : Narrated By Umar</font></td>"
            "</tr><tr><td width=\"3%\"><br>&nbsp;</td><td width=\"97%\"><font class=\"f1\">First <b>"
            "<b><font color=\"red\">TEXT</b></font></b><br>&nbsp;</font></td></tr></table><br>"
            "<hr size=\"1\" color=\"#E0F0F0\">\r\n"
            "<table class=\"t1\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"3%\"><img border=\"0\" "
            "alt=\"Hadith Number 002.\" src=\"" +
            lib +
            "marker_off_gif\"></td>"
            "<td width=\"97%\"><font class=\"g1\">2 : 002 : The Authority Of Ali</font></td>"
            "</tr><tr><td width=\"3%\"><br>&nbsp;</td><td width=\"97%\"><font class=\"f4\">Second "
            "<b><font color=\"red\">TEXT</b></font><br>&nbsp;</font></td></tr></table><br>"
            "<hr size=\"1\" color=\"#E0F0F0\">\r\n"
            "</BODY></HTML>\r\n");
    EXPECT_TRUE(Messages.Take().empty());
}

TEST_F(BookPageTest, RecordsAlternateFromTheFirstOfEveryPage) {
    Open({{"st1", RT_HTML, "1|1|1|a\n1|2|2|b\n1|3|3|c\n"}});
    // Three records give six lines: header, empty line, one line for each record, and tail.
    const LineList page = SplitLines(BuildBookPage(Module, ShamaailTirmidhi, AppPath, "1", "", IndexLines));
    ASSERT_EQ(page.size(), 6u);
    EXPECT_NE(page[2].find("class=\"f1\">a"), std::string::npos);
    EXPECT_NE(page[3].find("class=\"f4\">b"), std::string::npos);
    // The class alternates f1, f4, f1 from the first record of every page.
    EXPECT_NE(page[4].find("class=\"f1\">c"), std::string::npos);
}

TEST_F(BookPageTest, MuslimBooksLoadTheirIndexPage) {
    Open({{"m3", RT_HTML, "003|2|001|Text"}, {"index3", RT_HTML, "Chapter one\r\nChapter two"}});
    // Stale content is preset so the test shows that a Muslim book replaces it from the index3
    // resource.
    IndexLines = IndexPage(LineList{"stale"});
    const std::string page = BuildBookPage(Module, ShahiMuslim, AppPath, "3", "", IndexLines);
    EXPECT_EQ(IndexLines.Lines(), (LineList{"Chapter one", "Chapter two"}));
    // The record's second field, 2, picks the second index line, "Chapter two", for the alt text,
    // so that field counts from 1.
    EXPECT_NE(page.find("alt=\"Book 003, Hadith Number 001.\r\nChapter two\""), std::string::npos);
}

TEST_F(BookPageTest, MissingPagesGiveTheLoadersMessagesAndWhatCouldBeBuilt) {
    Open({{"m3", RT_HTML, "003|2|001|Text"}, {"ex1", RT_HTML, ""}});

    std::string page = BuildBookPage(Module, ShahiMuslim, AppPath, "3", "", IndexLines);
    EXPECT_EQ(Messages.Take(), (std::vector<MessageRecorder::Message>{
                                   {MessageIcon::Error, "Unable to load hadith index page."}}));
    // With no index resource the alt text falls back to "Unknown", and the records and tail are
    // still built.
    EXPECT_NE(page.find("alt=\"Unknown\""), std::string::npos);
    EXPECT_TRUE(page.ends_with("<hr size=\"1\" color=\"#E0F0F0\">\r\n</BODY></HTML>\r\n"));

    page = BuildBookPage(Module, Extras, AppPath, "3", "", IndexLines);
    EXPECT_EQ(Messages.Take(),
              (std::vector<MessageRecorder::Message>{
                  {MessageIcon::Error, "Unable to load selected page. Please re-select the item again."}}));
    // Book 3 of Extras has no resource in this module, so the loader's message comes with only the
    // header, an empty line and the tail.
    EXPECT_EQ(page, LinesText({BuildPageHeader(AppPath, Extras, 2), "", BuildPageTail()}));

    // A page without records is the band, the empty line and the tail, with no message.
    page = BuildBookPage(Module, Extras, AppPath, "1", "", IndexLines);
    EXPECT_TRUE(Messages.Take().empty());
    EXPECT_EQ(page, LinesText({BuildPageHeader(AppPath, Extras, 0), "", BuildPageTail()}));
}

TEST_F(BookPageTest, ABookNumberThatIsNoNumberFailsWithThePageMessage) {
    Open({{"exx", RT_HTML, "1||1|N|T"}});
    const std::string page = BuildBookPage(Module, Extras, AppPath, "x", "", IndexLines);
    // A book number that is not a number gives an empty page and the general page-load message,
    // even though a matching resource exists.
    EXPECT_TRUE(page.empty());
    EXPECT_EQ(Messages.Take(), (std::vector<MessageRecorder::Message>{
                                   {MessageIcon::Error, std::string(PageLoadFailedMessage)}}));
}

TEST_F(BookPageTest, NoOpenDatabaseBuildsTheBandSilently) {
    // A module handle of 0 stands for no open database: the page is only the band, an empty line
    // and the tail, with no message.
    const std::string page = BuildBookPage(0, Extras, AppPath, "1", "", IndexLines);
    EXPECT_TRUE(Messages.Take().empty());
    EXPECT_EQ(page, LinesText({BuildPageHeader(AppPath, Extras, 0), "", BuildPageTail()}));
}
