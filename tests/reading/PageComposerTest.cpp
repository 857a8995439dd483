// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/PageComposer.h"
#include "support/RecordBlock.h"

#include <gtest/gtest.h>

using namespace mirtovan;

namespace {

// One record's block, as a page's writer appends it.
std::string RenderRecordHtml(CollectionId collection, bool odd, std::string_view record,
                             std::string_view path, const IndexPage& index, std::string_view marker) {
    // A fresh writer is built for each block, so each call renders with exactly the collection,
    // path, index and marker given.
    std::string block;
    RecordBlockWriter(collection, path, index, marker).Append(block, odd, record);
    return block;
}

const std::string AppPath = "/opt/mirtovan/";
// An empty index page, for collections whose picture title needs no chapter lookup and for
// checking what happens without one.
const IndexPage NoIndex;

// The picture title (alt text) and the heading of a rendered block.
std::string Between(const std::string& text, const std::string& before, const std::string& after) {
    // If the opening text is absent the result is "<missing>". If only the closing text is absent,
    // find gives npos and substr takes the rest of the text.
    const std::size_t start = text.find(before);
    if (start == std::string::npos)
        return "<missing>";
    const std::size_t from = start + before.size();
    return text.substr(from, text.find(after, from) - from);
}
std::string PictureTitle(const std::string& block) {
    // The marker image's alt attribute carries the record's reference.
    return Between(block, "alt=\"", "\" src=");
}
std::string Heading(const std::string& block) {
    // The heading is the text of the first g1 font element.
    return Between(block, "<font class=\"g1\">", "</font>");
}
std::string Body(const std::string& block) {
    // This matches only the f1 class that even records use. An odd record's f4 body gives
    // "<missing>".
    return Between(block, "&nbsp;</td><td width=\"97%\"><font class=\"f1\">",
                   "<br>&nbsp;</font></td></tr></table>");
}

} // namespace

TEST(PageComposer, PlainHeadAndTail) {
    EXPECT_EQ(BuildHtmlHead(AppPath), "<HTML><HEAD><link rel=\"stylesheet\" "
                                      "href=\"res:///opt/mirtovan/QorvRes32.dll/styles_css\"></HEAD><BODY>");
    EXPECT_EQ(BuildPageTail(), "</BODY></HTML>");
    EXPECT_EQ(ResAddress(AppPath, "homepage"), "res:///opt/mirtovan/QorvRes32.dll/homepage");
}

// BuildPageHeader takes a book index counted from 0, so index 0 names "1. Revelation". The band is
// the head with margins added, then a one-row table with the title background, the picture, and
// the collection and book names.
TEST(PageComposer, HeaderBandOfABukhariBook) {
    EXPECT_EQ(
        BuildPageHeader(AppPath, ShahiBukhari, 0),
        "<HTML><HEAD><link rel=\"stylesheet\" href=\"res:///opt/mirtovan/QorvRes32.dll/styles_css\"></HEAD>"
        "<BODY leftmargin=\"0\" topmargin=\"3\">"
        "<table class=\"t1\" cellspacing=\"0\" cellpadding=\"0\" bgcolor=\"#E0F0F0\"><tr>"
        "<td bgcolor=\"#E0F0F0\" background=\"res:///opt/mirtovan/QorvRes32.dll/title_background_gif\">"
        "<img border=\"0\" src=\"res:///opt/mirtovan/QorvRes32.dll/hadith_books_gif\"></td>"
        "<td width=\"100%\" background=\"res:///opt/mirtovan/QorvRes32.dll/title_background_gif\">"
        "<font class=\"f4\"><b><p>Selected Hadith :</b> Sahih Bukhari.<br><b>Book :</b> 1. Revelation."
        "</p></font></td></tr></table><br><br>");
}

// Each case gives a collection, a book index counted from 0, and the expected band. Collections
// name their unit differently (Book, Chapter, Section). The band shows index + 1 before the title.
// For Muslim and Muwatta only the text up to the number is checked.
TEST(PageComposer, HeaderBandNamesAndUnitsOfEveryCollection) {
    struct Case {
        CollectionId id;
        int index;
        const char* band;
    } cases[] = {
        {ShahiBukhari, 92, "Sahih Bukhari.<br><b>Book :</b> 93. Oneness, Uniqueness Of Allah (Tawheed)."},
        {ShahiMuslim, 0, "Sahih Muslim.<br><b>Book :</b> 1. "},
        {MaliksMuwatta, 0, "Maliks Muwatta.<br><b>Book :</b> 1. "},
        {AbuDawud, 0, "Abu Dawud.<br><b>Book :</b> 1. Purification."},
        {ShamaailTirmidhi, 0, "Shamaa-il Tirmidhi.<br><b>Chapter :</b> 1. The Noble Features Of Rasulullah."},
        {FiqhUsSunnah, 0, "Fiqh-us-Sunnah.<br><b>Section :</b> 1. Purification."},
        {Extras, 2, "Extras.<br><b>Book :</b> 3. Authentic Supplications of the Prophet."},
        // An index beyond the table gives an empty title, not a failure.
        {Extras, 3, "Extras.<br><b>Book :</b> ."},
    };
    // Each header is searched for the band after "Selected Hadith :" and must close the table with
    // two breaks.
    for (const auto& c : cases) {
        const std::string header = BuildPageHeader(AppPath, c.id, c.index);
        EXPECT_NE(header.find(std::string("Selected Hadith :</b> ") + c.band), std::string::npos)
            << c.id << ": " << header;
        EXPECT_TRUE(header.ends_with("</p></font></td></tr></table><br><br>"));
    }
}

TEST(PageComposer, WholeRecordBlock) {
    // A Bukhari record is "volume|book|number|narrator|text". The picture title and heading reuse
    // the fields exactly as stored, with no padding added. The block ends in a break and a rule.
    EXPECT_EQ(
        RenderRecordHtml(ShahiBukhari, false, "1|002|013|N|T", AppPath, NoIndex, ""),
        "<table class=\"t1\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"3%\"><img border=\"0\" "
        "alt=\"Volumn 1, Book 002, Hadith Number 013.\" "
        "src=\"res:///opt/mirtovan/QorvRes32.dll/marker_off_gif\"></td>"
        "<td width=\"97%\"><font class=\"g1\">002 : 013 : Narrated By N</font></td>"
        "</tr><tr><td width=\"3%\"><br>&nbsp;</td><td width=\"97%\"><font class=\"f1\">T"
        "<br>&nbsp;</font></td></tr></table><br><hr size=\"1\" color=\"#E0F0F0\">");
}

// Collections read the pipe-separated fields differently. Muslim and Muwatta look the second field
// up as a chapter counted from 1 in the index page. Dawud finds it, in any case, as the key before
// "=" in an index line. Fiqh names the volume from the first field. Extras picks its heading
// wording from the kind mark. A failed lookup gives "Unknown", not an error.
TEST(PageComposer, HeadingsAndPictureTitlesOfEveryCollection) {
    const IndexPage muslimIndex(LineList{"Chapter one", "Chapter two"});
    const IndexPage dawudIndex(LineList{"12a=Purity", "13=Water"});
    struct Case {
        const char* name;
        CollectionId id;
        const char* record;
        const IndexPage& index;
        const char* heading;
        const char* picture;
    } cases[] = {
        {"nominal: Bukhari", ShahiBukhari, "1|2|13|N|T", NoIndex, "2 : 13 : Narrated By N",
         "Volumn 1, Book 2, Hadith Number 13."},
        {"nominal: Muslim", ShahiMuslim, "001|2|005|T", muslimIndex, "001 : 005 : Chapter 2",
         "Book 001, Hadith Number 005.\r\nChapter two"},
        {"robustness: Muslim chapter beyond the index", ShahiMuslim, "001|3|005|T", muslimIndex,
         "001 : 005 : Chapter 3", "Unknown"},
        {"robustness: Muslim chapter not a number", ShahiMuslim, "001|x|005|T", muslimIndex,
         "001 : 005 : Chapter x", "Unknown"},
        {"robustness: Muslim without index page", ShahiMuslim, "001|1|005|T", NoIndex,
         "001 : 005 : Chapter 1", "Unknown"},
        {"nominal: Muwatta", MaliksMuwatta, "01|1|007|T", muslimIndex, "01 : 007 : Section 1",
         "Book 01, Hadith Number 007.\r\nChapter one"},
        {"robustness: Muwatta section 0", MaliksMuwatta, "01|0|007|T", muslimIndex, "01 : 007 : Section 0",
         "Unknown"},
        {"nominal: Dawud", AbuDawud, "001|12A|004|N|T", dawudIndex, "001 : 004 : Narrated By N",
         "Book 001, Hadith Number 004.\r\nPurity"},
        {"robustness: Dawud chapter not in the index", AbuDawud, "001|99|004|N|T", dawudIndex,
         "001 : 004 : Narrated By N", "Book 001, Hadith Number 004.\r\n"},
        {"nominal: Shamaail", ShamaailTirmidhi, "01|003|017|T", NoIndex, "01 : 003 : Hadith 017",
         "Chapter 01, Hadith Number 017."},
        {"nominal: Fiqh volume 1", FiqhUsSunnah, "1|001|004|Water|T", NoIndex, "001 : 004 : Water.",
         "Volume 1 : Purification and Prayer.\r\nSection 001, Fiqh 004."},
        {"nominal: Fiqh volume 5", FiqhUsSunnah, "5|079|001|Umrah|T", NoIndex, "079 : 001 : Umrah.",
         "Volume 5 : Hajj and 'Umrah.\r\nSection 079, Fiqh 001."},
        {"nominal: Fiqh volume 2", FiqhUsSunnah, "2|1|1|S|T", NoIndex, "1 : 1 : S.",
         "Volume 2 : Supererogatory Prayer.\r\nSection 1, Fiqh 1."},
        {"nominal: Fiqh volume 3", FiqhUsSunnah, "3|1|1|S|T", NoIndex, "1 : 1 : S.",
         "Volume 3 : Zakaat and Fasting.\r\nSection 1, Fiqh 1."},
        {"nominal: Fiqh volume 4", FiqhUsSunnah, "4|1|1|S|T", NoIndex, "1 : 1 : S.",
         "Volume 4 : Funerals and Dhikr.\r\nSection 1, Fiqh 1."},
        {"robustness: Fiqh volume 7", FiqhUsSunnah, "7|1|1|S|T", NoIndex, "1 : 1 : S.", "Unknown."},
        {"robustness: Fiqh volume 0", FiqhUsSunnah, "0|1|1|S|T", NoIndex, "1 : 1 : S.", "Unknown."},
        {"robustness: Fiqh volume not a number", FiqhUsSunnah, "v|1|1|S|T", NoIndex, "1 : 1 : S.", "Unknown"},
        {"nominal: Extras supplication", Extras, "3|AS|012|Morning|T", NoIndex, "3 : 012 : Morning",
         "Authentic Supplication Number 012."},
        {"nominal: Extras authority", Extras, "1|A|002|Abu Huraira|T", NoIndex,
         "1 : 002 : The Authority Of Abu Huraira", "Hadith Number 002."},
        {"nominal: Extras narrated", Extras, "2|N|002|Umar|T", NoIndex, "2 : 002 : Narrated By Umar",
         "Hadith Number 002."},
        {"robustness: Extras empty kind mark", Extras, "2||002|Umar|T", NoIndex, "2 : 002 : Narrated By Umar",
         "Hadith Number 002."},
        {"robustness: Extras kind mark compared with case", Extras, "2|as|002|Umar|T", NoIndex,
         "2 : 002 : Narrated By Umar", "Hadith Number 002."},
        {"robustness: fields inserted unescaped", ShahiBukhari, "1|2|3|<i>\"N\"</i>|T", NoIndex,
         "2 : 3 : Narrated By <i>\"N\"</i>", "Volumn 1, Book 2, Hadith Number 3."},
    };
    // Every block is rendered as an even record with no marker, so only the heading and picture
    // title vary by case.
    for (const auto& c : cases) {
        const std::string block = RenderRecordHtml(c.id, false, c.record, AppPath, c.index, "");
        EXPECT_EQ(Heading(block), c.heading) << c.name;
        EXPECT_EQ(PictureTitle(block), c.picture) << c.name;
    }
}

TEST(PageComposer, BodyIsTheLastFieldWithItsBars) {
    // Muslim uses three fields before the text, so the body is everything after the third bar,
    // bars included. An unknown collection renders nothing.
    const std::string block = RenderRecordHtml(ShahiMuslim, false, "1|2|3|a|b|c", AppPath, NoIndex, "");
    EXPECT_NE(block.find("<font class=\"f1\">a|b|c<br>&nbsp;"), std::string::npos);
    EXPECT_EQ(RenderRecordHtml(NoCollectionId, false, "1|2|3|4|5", AppPath, NoIndex, ""), "");
}

TEST(PageComposer, OddRecordsUseTheSecondTextClass) {
    // The odd flag switches the body's font class from f1 to f4.
    EXPECT_NE(RenderRecordHtml(Extras, false, "1||1|N|T", AppPath, NoIndex, "").find("<font class=\"f1\">T"),
              std::string::npos);
    EXPECT_NE(RenderRecordHtml(Extras, true, "1||1|N|T", AppPath, NoIndex, "").find("<font class=\"f4\">T"),
              std::string::npos);
}

// Each case gives a body, a marker and the expected output. Every occurrence is matched without
// regard to case and replaced by the marker as given, wrapped in red bold. The search resumes
// after each match, so matches never overlap. Tags are matched as plain text. The three-character
// minimum ignores leading and trailing blanks, but matching uses the marker as given, tabs and
// blanks included.
TEST(PageComposer, MarkerHighlight) {
    struct Case {
        const char* name;
        const char* body;
        const char* marker;
        const char* expected;
    } cases[] = {
        {"nominal: every occurrence, any case", "Pray; PRAYER and prayed", "PRAY",
         "<b><font color=\"red\">PRAY</b></font>; <b><font color=\"red\">PRAY</b></font>ER and "
         "<b><font color=\"red\">PRAY</b></font>ed"},
        {"nominal: three letters", "the cat", "CAT", "the <b><font color=\"red\">CAT</b></font>"},
        {"nominal: raw HTML, tags included", "<p>a</p>", "<P>", "<b><font color=\"red\"><P></b></font>a</p>"},
        {"robustness: two letters", "an apple", "AN", "an apple"},
        {"robustness: two letters with blanks", "an apple", " AN ", "an apple"},
        {"robustness: empty", "an apple", "", "an apple"},
        {"robustness: control characters count, only blanks are trimmed", "a\tan apple", "\tAN",
         "a<b><font color=\"red\">\tAN</b></font> apple"},
        {"robustness: marker as stored, blanks kept", "a cat sat", " CAT",
         "a<b><font color=\"red\"> CAT</b></font> sat"},
        {"boundary: the whole text", "Cat", "CAT", "<b><font color=\"red\">CAT</b></font>"},
        {"boundary: longer than the text", "ca", "CAT", "ca"},
        {"boundary: at both ends, side by side", "catCATcat x cat", "CAT",
         "<b><font color=\"red\">CAT</b></font><b><font color=\"red\">CAT</b></font>"
         "<b><font color=\"red\">CAT</b></font> x <b><font color=\"red\">CAT</b></font>"},
        {"boundary: occurrences never overlap", "aaaaaaa", "AAA",
         "<b><font color=\"red\">AAA</b></font><b><font color=\"red\">AAA</b></font>a"},
        {"boundary: across a 16-byte step and in the last bytes", "0123456789abcdeCATCH 0123456789Catch",
         "CATCH",
         "0123456789abcde<b><font color=\"red\">CATCH</b></font> 0123456789"
         "<b><font color=\"red\">CATCH</b></font>"},
        {"nominal: accented letters of either case", "\xe9t\xe9 \xc9T\xc9", "\xc9T\xc9",
         "<b><font color=\"red\">\xc9T\xc9</b></font> <b><font color=\"red\">\xc9T\xc9</b></font>"},
    };
    // The case name is streamed so that a failure shows which case broke.
    for (const auto& c : cases)
        EXPECT_EQ(ApplyMarker(c.body, c.marker), c.expected) << c.name;
}

TEST(PageComposer, MarkerHighlightsTheBodyOnly) {
    // The narrator field and the body both contain "Umar", but only the body gets the marker.
    const std::string block =
        RenderRecordHtml(ShahiBukhari, false, "1|2|13|Umar|Umar said", AppPath, NoIndex, "UMAR");
    EXPECT_EQ(Heading(block), "2 : 13 : Narrated By Umar");
    EXPECT_EQ(PictureTitle(block), "Volumn 1, Book 2, Hadith Number 13.");
    EXPECT_EQ(Body(block), "<b><font color=\"red\">UMAR</b></font> said");
}

TEST(PageComposer, InformationPageRewritesEveryResAddress) {
    const LineList lines{"<img src=\"RES://QorvRes32.dll/logo_gif\">",
                         "<a href=\"Res://QorvRes32.dll/x\">b</a>", "res:// twice res://"};
    EXPECT_EQ(BuildInformationPage(lines, AppPath),
              BuildHtmlHead(AppPath) + "<img src=\"res:///opt/mirtovan/QorvRes32.dll/logo_gif\">\r\n"
                                       "<a href=\"res:///opt/mirtovan/QorvRes32.dll/x\">b</a>\r\n"
                                       "res:///opt/mirtovan/ twice res:///opt/mirtovan/\r\n"
                                       "</BODY></HTML>");
    EXPECT_EQ(BuildInformationPage({}, AppPath), BuildHtmlHead(AppPath) + "</BODY></HTML>");
}
