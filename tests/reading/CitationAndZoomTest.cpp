// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/HadithCitation.h"
#include "reading/ZoomSteps.h"

#include <gtest/gtest.h>

using namespace mirtovan;

// The collection decides which field holds the book. It is field 2 for ShahiBukhari and
// FiqhUsSunnah, whose field 1 is a volume, and field 1 for the others. The hadith comes from field
// 3, except for ShamaailTirmidhi, which takes field 2. Leading zeros are dropped from numbers
// ("0088" gives 88), while "x" and "5.066" stay as stored.
TEST(HadithCitation, CitationLineNamesTheCollectionBookAndHadithAsGotoTakesThem) {
    struct Case {
        CollectionId collection;
        const char* record;
        const char* citation;
    } cases[] = {
        {ShahiBukhari, "1|003|144|Umar|Text", "Shahi Bukhari, Book 3, Hadith 144"},
        {ShahiMuslim, "042|12|0088|Text", "Shahi Muslim, Book 42, Hadith 88"},
        {MaliksMuwatta, "052|40|006|Text", "Maliks Muwatta, Book 52, Hadith 6"},
        {AbuDawud, "036|215|5106|Abu|Text", "Abu Dawud, Book 36, Hadith 5106"},
        {ShamaailTirmidhi, "012|095|4|Text", "Shamaa-il Tirmidhi, Chapter 12, Hadith 95"}, // its key's number
        {FiqhUsSunnah, "5|075|5.066|Title|Text", "Fiqh-us-Sunnah, Book 75, Hadith 5.066"},
        {Extras, "003|AS|116|Unused|Text", "Extras, Book 3, Hadith 116"},
        {ShahiBukhari, "1|x|0|Umar|Text", "Shahi Bukhari, Book x, Hadith 0"},
        {NoCollectionId, "1|003|144|Umar|Text", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CitationLine(c.collection, c.record), c.citation) << c.record;
}

TEST(HadithCitation, PlainTextAndHtmlBeginWithTheCitation) {
    const HadithCitation citation = CiteHadith(
        ShahiBukhari, "1|001|007|Umar & <Ali>|<p>First</p>Second<br>line<ul><li>a</li><li>b</li></ul>");
    // In the plain text each closing paragraph becomes a blank line, and each <br> and list item
    // becomes a line end.
    EXPECT_EQ(citation.PlainText, "Shahi Bukhari, Book 1, Hadith 7\n"
                                  "Vol 1, Book 1. Revelation. Hadith 007.\n"
                                  "Narrated By Umar & <Ali> : \n\nFirst\n\nSecond\nline\na\nb\n\n");
    // The Html wraps the citation in a bold paragraph and the heading in a second paragraph, then
    // appends the record's markup unchanged.
    EXPECT_EQ(citation.Html,
              "<p><b>Shahi Bukhari, Book 1, Hadith 7</b></p>"
              "<p>Vol 1, Book 1. Revelation. Hadith 007.</p>"
              "Narrated By Umar & <Ali> : <p>First</p>Second<br>line<ul><li>a</li><li>b</li></ul>");
    // EscapeHtml replaces &, <, > and " with their entities.
    EXPECT_EQ(EscapeHtml("Rev & <Intro> \"q\""), "Rev &amp; &lt;Intro&gt; &quot;q&quot;");
}

TEST(ZoomSteps, StepsRunFrom50To300AndStopAtTheEnds) {
    struct Case {
        int From, In, Out;
    };
    // In goes to the next step above and Out to the next step below, clamped at 50 and 300. A
    // value between steps, such as 105, goes to its neighbours 110 and 100. Values outside the
    // range clamp to the nearer end in both directions.
    for (const Case& c : {Case{100, 110, 90}, Case{50, 67, 50}, Case{300, 300, 250}, Case{67, 75, 50},
                          Case{105, 110, 100}, Case{10, 50, 50}, Case{400, 300, 300}}) {
        EXPECT_EQ(ZoomInStep(c.From), c.In) << c.From;
        EXPECT_EQ(ZoomOutStep(c.From), c.Out) << c.From;
    }
    EXPECT_EQ(ValidZoom(125), 125);
    // An in-range value snaps to the nearest step, so 130 becomes 125, while any value outside 50
    // to 300 falls back to 100.
    EXPECT_EQ(ValidZoom(130), 125) << "the nearest step";
    EXPECT_EQ(ValidZoom(49), 100) << "outside the range: the default";
    EXPECT_EQ(ValidZoom(301), 100);
}
