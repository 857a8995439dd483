// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/HadithCitation.h"
#include "reading/ZoomSteps.h"

#include <gtest/gtest.h>

using namespace mirtovan;

TEST(HadithCitation, PlainTextAndHtmlCarryTheReferenceAndTheText) {
    const HadithCitation citation =
        CiteHadith("Hadith from Shahi Bukhari.|Vol 1, Book 1. Rev & <Intro>. Hadith 001.|Narrated By Umar : "
                   "<p>First</p>Second<br>line");
    EXPECT_EQ(citation.PlainText,
              "Vol 1, Book 1. Rev & <Intro>. Hadith 001.\r\nNarrated By Umar : \r\n\r\nFirst"
              "\r\n\r\nSecond\r\nline");
    EXPECT_EQ(citation.Html,
              "<p><b>Vol 1, Book 1. Rev &amp; &lt;Intro&gt;. Hadith 001.</b></p>Narrated By Umar : "
              "<p>First</p>Second<br>line");
}

TEST(ZoomSteps, StepsRunFrom50To300AndStopAtTheEnds) {
    struct Case {
        int From, In, Out;
    };
    for (const Case& c : {Case{100, 110, 90}, Case{50, 67, 50}, Case{300, 300, 250}, Case{67, 75, 50},
                          Case{105, 110, 100}, Case{10, 50, 50}, Case{400, 300, 300}}) {
        EXPECT_EQ(ZoomInStep(c.From), c.In) << c.From;
        EXPECT_EQ(ZoomOutStep(c.From), c.Out) << c.From;
    }
    EXPECT_EQ(ValidZoom(125), 125);
    EXPECT_EQ(ValidZoom(130), 125) << "the nearest step";
    EXPECT_EQ(ValidZoom(49), 100) << "outside the range: the default";
    EXPECT_EQ(ValidZoom(301), 100);
}
