// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/PlainText.h"

#include <gtest/gtest.h>

using namespace mirtovan;

TEST(PlainText, TagsBecomeLineBreaksOrVanishWhateverTheirCase) {
    struct Case {
        const char* html;
        const char* expected;
    } cases[] = {
        {"<p>Text</p>", "\r\n\r\nText\r\n\r\n"},
        {"<P>Text</P>", "\r\n\r\nText\r\n\r\n"},
        {"a<br>b<BR>c", "a\r\nb\r\nc"},
        {"<ul><li>one</li><LI>two</Li></UL>end", "onetwo\r\n\r\nend"},
        {"<u>under</u> <U>LINED</U>", "under LINED"},
        {"<font color=\"gray\" size=\"0.1pt\">note</font>", "note"},
        {"<FONT COLOR=\"GRAY\" SIZE=\"0.1PT\">note</FONT>", "note"},
        {"<b>bold</b> &nbsp; &amp; <i>x</i> <font color=\"blue\">",
         "<b>bold</b> &nbsp; &amp; <i>x</i> <font color=\"blue\">"},
        {"<br/> <p class=\"x\">", "<br/> <p class=\"x\">"},
        {"", ""},
        {"<<p>>", "<\r\n\r\n>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HtmlToPlainText(c.html, ""), c.expected) << c.html;
        EXPECT_EQ(HtmlToPlainText(c.html, "word"), c.expected) << c.html;
    }
}

TEST(PlainText, MarkerHighlightGoesWholeOnlyWhenAMarkerIsSet) {
    // The highlight as page composition writes it, closed by "</b></font>".
    const char* marked =
        "Say <b><font color=\"red\">Peace</b></font> and <B><FONT color=\"Red\">peace</B></FONT>";
    EXPECT_EQ(HtmlToPlainText(marked, "peace"), "Say Peace and peace");
    EXPECT_EQ(HtmlToPlainText(marked, " \tpeace\r\n"), "Say Peace and peace");
    for (const char* noMarker : {"", "   ", "\t\r\n "})
        EXPECT_EQ(HtmlToPlainText(marked, noMarker),
                  "Say <b><font color=\"red\">Peace</b> and <B><FONT color=\"Red\">peace</B>")
            << '"' << noMarker << '"';
    // Closing tags in the other order are no highlight end: only the general "</font>" step touches them.
    EXPECT_EQ(HtmlToPlainText("<b><font color=\"red\">Peace</font></b>", "peace"), "Peace</b>");
}

TEST(PlainText, RepeatCharGivesOneMoreThanTheCount) {
    EXPECT_EQ(RepeatChar(0, '-'), "-");
    EXPECT_EQ(RepeatChar(3, '-'), "----");
    EXPECT_EQ(RepeatChar(-1, '-'), "");
    EXPECT_EQ(RepeatChar(-100, '='), "");
    EXPECT_EQ(RepeatChar(65, '*').size(), 66u);
}
