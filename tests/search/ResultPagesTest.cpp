// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ResultPages.h"

#include <gtest/gtest.h>

using namespace mirtovan;

namespace {

const std::string P = "/opt/mirtovan/";

// Marks a piece of text exactly as the page builders mark a search hit, including the order of the
// closing tags.
std::string Red(const std::string& S) {
    return "<b><font color=\"red\">" + S + "</b></font>";
}

const std::string MarkedText = Red("TEXT");

} // namespace

TEST(ResultPages, HeadsBlockAndWholePage) {
    const std::string headTail =
        "\"></td><td width=\"90%\"><table class=\"t1\" cellpadding=0 cellspacing=0><tr bgcolor=white>"
        "<td class=\"def\"></td><td><font class=\"f3\"><b>Search Text : PRAY.<br>LINE</b></font></td></tr>"
        "</table><table class=\"t1\" cellpadding=0 cellspacing=0><tr bgcolor=\"#95AEC2\"><td "
        "class=\"d1\"></td>"
        "<td class=\"d2\"><img src=\"res:///opt/mirtovan/QorvRes32.dll/tr_gif\"></td></tr></table></td></tr>"
        "</table>";
    // The search head and the report head differ only in their picture. The search text is
    // followed by a full stop, a line break and the line.
    EXPECT_EQ(SearchPageHead(P, "PRAY", "LINE"), "<table class=\"t1\"><tr><td width=\"9%\"><img border=\"0\" "
                                                 "src=\"res:///opt/mirtovan/QorvRes32.dll/searchview_gif" +
                                                     headTail);
    EXPECT_EQ(ReportPageHead(P, "PRAY", "LINE"), "<table class=\"t1\"><tr><td width=\"9%\"><img border=\"0\" "
                                                 "src=\"res:///opt/mirtovan/QorvRes32.dll/searchreport_gif" +
                                                     headTail);
    // The search box emptied after the search: the full stop follows directly.
    EXPECT_NE(SearchPageHead(P, "", "LINE").find("<b>Search Text : .<br>LINE</b>"), std::string::npos);
    // The heading is set in class f3, a separator row uses sp_gif as its background, the body is
    // set in class f4, and the block ends with an empty paragraph.
    EXPECT_EQ(
        ResultBlock(P, "Heading", "Body"),
        "<font class=\"f3\">Heading</font><table width=\"100%\" border=\"0\" cellpadding=0 cellspacing=0>"
        "<tr><td background=\"res:///opt/mirtovan/QorvRes32.dll/sp_gif\"></td></tr>"
        "<tr><td><font class=\"f4\">Body</font></td></tr></table><p></p>");
    // Wraps the body in a page that links the library's style sheet.
    EXPECT_EQ(BuildSearchPage(P, "BODY"),
              "<HTML><HEAD><link rel=\"stylesheet\" href=\"res:///opt/mirtovan/QorvRes32.dll/styles_css\">"
              "</HEAD><BODY>BODY</BODY></HTML>");
}

TEST(ResultPages, SearchTextAndHighlight) {
    // Surrounding spaces, tabs and line ends are trimmed and ASCII letters are upper-cased. The
    // byte \xE9 passes through unchanged.
    EXPECT_EQ(SearchPageText(" \tpray Now\r\n"), "PRAY NOW");
    EXPECT_EQ(SearchPageText("caf\xE9"), "CAF\xE9");
    struct Case {
        const char* what;
        std::string text;
        std::string S;
        std::string marked;
    } cases[] = {
        {"every occurrence, in capitals", "He prays and PRAYS, Pray!", "PRAY",
         "He " + Red("PRAY") + "s and " + Red("PRAY") + "S, " + Red("PRAY") + "!"},
        {"inside markup too", "<font color=\"blue\">x</font>", "FONT",
         "<" + Red("FONT") + " color=\"blue\">x</" + Red("FONT") + ">"},
        {"accented letters compared by the full case mapping", "caf\xE9 CAF\xC9", "CAF\xE9",
         Red("CAF\xE9") + " " + Red("CAF\xE9")},
        {"no occurrence", "Nothing here", "PRAY", "Nothing here"},
        {"an empty search text marks nothing", "Pray", "", "Pray"},
    };
    // Every occurrence is marked, inside tags as well, and the matched text appears in the search
    // text's capitals.
    for (const Case& c : cases)
        EXPECT_EQ(SearchHighlight(c.text, c.S), c.marked) << c.what;
}

// Bukhari and Fiqh headings start with the volume. Shamaail headings read "Chapter" and show the
// number followed by the second field in brackets. Long titles are cut and end in "....". The hit
// is marked in the narrator part too, as in "Abu TEXTer". The Extras mark chooses the narrator
// prefix: "A" gives "The Authority Of", "N" gives "Narrated By", and "AS" or an empty mark give
// the name alone.
TEST(ResultPages, ViewPageOfEveryCollection) {
    struct Case {
        CollectionId id;
        std::string record;
        std::string heading;
        std::string body;
    } cases[] = {
        {ShahiBukhari, "02|035|123|Abu Texter|The text of it",
         "Vol 2, Book 35. Sales In Which A Price Is Paid For....<br>Hadith 123. (Shahi Bukhari)",
         "<font color=\"black\">Narrated By Abu " + MarkedText + "er: </font>The " + MarkedText + " of it"},
        {ShahiMuslim, "032|12|0771|Muslim text",
         "Book 32. Virtue, Good Manners And Joining Of ....<br>Hadith 0771. (Shahi Muslim)",
         "Muslim " + MarkedText},
        {MaliksMuwatta, "060|40|077|Muwatta text",
         "Book 60. The Supplication Of The Unjustly Wro....<br>Hadith 077. (Maliks Muwatta)",
         "Muwatta " + MarkedText},
        {AbuDawud, "025|215|0771|Textual Narrator|Dawud text",
         "Book 25. Dialects and Readings of the Qur'an.<br>Hadith 0771. (Abu Dawud)",
         "<font color=\"black\">Narrated By " + MarkedText + "ual Narrator: </font>Dawud " + MarkedText},
        {ShamaailTirmidhi, "027|021|4|Shamaail text",
         "Chapter 27. The Words That Of Rasulullah Said Be....<br>Hadith 4 (021). (Shamaa-il Tirmidhi)",
         "Shamaail " + MarkedText},
        {FiqhUsSunnah, "03|066|1.066|Section text|Fiqh text",
         "Vol 3, Book 66. Pilgrimage : A General Definition,....<br>Fiqh 1.066. (Fiqh-us-Sunnah)",
         "<font color=\"black\">Section " + MarkedText + ": </font>Fiqh " + MarkedText},
        {Extras, "003|AS|005|Person|Supplication text",
         "Book 3. Authentic Supplications of the Prophe....<br>Hadith 005. (Extras)",
         "<font color=\"black\">Person: </font>Supplication " + MarkedText},
        {Extras, "001|A|012|Ibn Abbas|Authority text", "Book 1. Hadith Qudsi.<br>Hadith 012. (Extras)",
         "<font color=\"black\">The Authority Of Ibn Abbas: </font>Authority " + MarkedText},
        {Extras, "002|N|040|Umar|Narrated text", "Book 2. An Nawawi's Forty Hadith.<br>Hadith 040. (Extras)",
         "<font color=\"black\">Narrated By Umar: </font>Narrated " + MarkedText},
        {Extras, "002||041|Umar|Other text", "Book 2. An Nawawi's Forty Hadith.<br>Hadith 041. (Extras)",
         "<font color=\"black\">Umar: </font>Other " + MarkedText},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildViewPage(P, "TEXT", c.id, c.record),
                  SearchPageHead(P, "TEXT", c.heading) + "<br>" + ResultBlock(P, "Search Result", c.body))
            << c.record;
    // An unknown collection produces an empty page.
    EXPECT_EQ(BuildViewPage(P, "TEXT", NoCollectionId, "1|1|1|A|B"), "");
}

// Report headings keep more of the title than view headings do. The narrator is left unmarked and
// a space follows its closing tag. Fiqh and Extras drop the narrator part. The store holds a
// filler record at index 0, and results {1, 1} must yield the block twice, one "<br>" + block +
// CRLF line per result.
TEST(ResultPages, ReportBlocksOfEveryCollection) {
    struct Case {
        CollectionId id;
        std::string record;
        std::string heading;
        std::string body;
    } cases[] = {
        {ShahiBukhari, "02|035|123|Abu Texter|The text of it",
         "Vol 2, Book 35. Sales In Which A Price Is Paid For Goo.... Hadith 123.",
         "<font color=\"black\">Narrated By Abu Texter:</font> The " + MarkedText + " of it"},
        {ShahiMuslim, "032|12|0771|Muslim text",
         "Book 32. Virtue, Good Manners And Joining Of The T.... Hadith 0771.", "Muslim " + MarkedText},
        {MaliksMuwatta, "060|40|077|Muwatta text",
         "Book 60. The Supplication Of The Unjustly Wronged. Hadith 077.", "Muwatta " + MarkedText},
        {AbuDawud, "025|215|0771|Textual Narrator|Dawud text",
         "Book 25. Dialects and Readings of the Qur'an. Hadith 0771.",
         "<font color=\"black\">Narrated By Textual Narrator:</font> Dawud " + MarkedText},
        {ShamaailTirmidhi, "027|021|4|Shamaail text",
         "Chapter 27. The Words That Of Rasulullah Said Before .... Hadith 4 (021).",
         "Shamaail " + MarkedText},
        {FiqhUsSunnah, "03|066|1.066|Section text|Fiqh text",
         "Vol 3, Book 66. Pilgrimage : A General Definition, Its.... Fiqh 1.066.", "Fiqh " + MarkedText},
        {Extras, "001|A|012|Ibn Abbas|Authority text", "Book 1. Hadith Qudsi. Hadith 012.",
         "Authority " + MarkedText},
    };
    for (const Case& c : cases) {
        SearchStore store;
        store.Append("unused", 1);
        store.Append(c.record, 1);
        const std::string line = "<br>" + ResultBlock(P, c.heading, c.body) + "\r\n";
        const std::string page = BuildReportPage(P, "TEXT", c.id, store, {1, 1});
        EXPECT_EQ(page.substr(page.find("\r\n") + 2), line + line) << c.record;
    }
}

// A count of 1 is singular; counts of 2 and 0 are plural.
TEST(ResultPages, ReportTotalsSingularAndPlural) {
    struct Case {
        CollectionId id;
        const char* one;
        const char* two;
    } cases[] = {
        {ShahiBukhari, " Hadith (Shahi Bukhari).", " Hadiths (Shahi Bukhari)."},
        {ShahiMuslim, " Hadith (Shahi Muslim).", " Hadiths (Shahi Muslim)."},
        {MaliksMuwatta, " Hadith (Maliks Muwatta).", " Hadiths (Maliks Muwatta)."},
        {AbuDawud, " Hadith (Abu Dawud).", " Hadiths (Abu Dawud)."},
        {ShamaailTirmidhi, " Hadith (Shamaa-il Tirmidhi).", " Hadiths (Shamaa-il Tirmidhi)."},
        {FiqhUsSunnah, " Hadith (Fiqh-us-Sunnah).", " Hadiths (Fiqh-us-Sunnah)."},
        {Extras, " Hadith (Extras).", " Hadiths (Extras)."},
    };
    SearchStore store;
    store.Append("001|1|001|N|Text", 1);
    for (const Case& c : cases) {
        // The total line is the page up to and including its first CRLF.
        auto totalLine = [&](const SearchResults& results) {
            const std::string page = BuildReportPage(P, "TEXT", c.id, store, results);
            return page.substr(0, page.find("\r\n") + 2);
        };
        const std::string total = "Total Found : ";
        EXPECT_EQ(totalLine({0}), ReportPageHead(P, "TEXT", total + "1" + c.one) + "\r\n") << c.id;
        EXPECT_EQ(totalLine({0, 0}), ReportPageHead(P, "TEXT", total + "2" + c.two) + "\r\n") << c.id;
        // With no results the page consists of the head line alone.
        EXPECT_EQ(BuildReportPage(P, "TEXT", c.id, store, {}),
                  ReportPageHead(P, "TEXT", total + "0" + c.two) + "\r\n")
            << c.id;
    }
}

// Every listed word is marked wherever it occurs, adjacent repeats included. The empty word marks
// nothing.
TEST(ResultPages, EveryWordIsMarkedWhereItStands) {
    const std::vector<std::string> words = {"FAST", "PRAYER", "FASTING", ""};
    const struct {
        const char* text;
        std::string marked;
    } cases[] = {
        {"Prayer and fasting", Red("PRAYER") + " and " + Red("FASTING")}, // the longest where both begin
        {"no word here", "no word here"},
        {"prayerprayer", Red("PRAYER") + Red("PRAYER")},
        {"fast prayer fast", Red("FAST") + " " + Red("PRAYER") + " " + Red("FAST")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HighlightWords(c.text, words), c.marked) << c.text;
    // One word marks as the original search does.
    EXPECT_EQ(HighlightWords("a Fasting b", {"FASTING"}), SearchHighlight("a Fasting b", "FASTING"));
}
