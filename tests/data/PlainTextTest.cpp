// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/PlainText.h"

#include <gtest/gtest.h>

using namespace mirtovan;

// <p> and </p> each become two CRLFs and <br> becomes one, while <u>, </u> and the small grey font
// tag vanish, whatever their case. Other tags, "<br/>", <p> with attributes and entities stay as
// written.
TEST(PlainText, TagsBecomeLineBreaksOrVanishWhateverTheirCase) {
    struct Case {
        const char* html;
        const char* expected;
    } cases[] = {
        {"<p>Text</p>", "\r\n\r\nText\r\n\r\n"},
        {"<P>Text</P>", "\r\n\r\nText\r\n\r\n"},
        {"a<br>b<BR>c", "a\r\nb\r\nc"},
        {"<u>under</u> <U>LINED</U>", "under LINED"},
        {"<font color=\"gray\" size=\"0.1pt\">note</font>", "note"},
        {"<FONT COLOR=\"GRAY\" SIZE=\"0.1PT\">note</FONT>", "note"},
        {"<b>bold</b> &nbsp; &amp; <i>x</i> <font color=\"blue\">",
         "<b>bold</b> &nbsp; &amp; <i>x</i> <font color=\"blue\">"},
        {"<br/> <p class=\"x\">", "<br/> <p class=\"x\">"},
        {"", ""},
        {"<<p>>", "<\r\n\r\n>"},
    };
    // Each case is run with an empty marker and with a word, so the marker plays no part in these
    // rules.
    for (const auto& c : cases) {
        EXPECT_EQ(HtmlToPlainText(c.html, ""), c.expected) << c.html;
        EXPECT_EQ(HtmlToPlainText(c.html, "word"), c.expected) << c.html;
    }
}

// Each item's text ends up on its own line, and the list's end leaves a blank line. <ul> and <ol>
// with attributes are handled, as is any case of the letters, unclosed or nested items, and
// closing tags with trailing blanks; empty items leave no line.
TEST(PlainText, EachListItemStandsOnALineOfItsOwnWithABlankLineAfterTheList) {
    struct Case {
        const char* html;
        const char* expected;
    } cases[] = {
        {"came.<ul><li>Our far day.</li><li>Night.</li></ul>Then",
         "came.\r\nOur far day.\r\nNight.\r\n\r\nThen"},
        {"<UL><Li>one</lI><LI>two</LI></Ul>end", "\r\none\r\ntwo\r\n\r\nend"},
        {"<ol type=\"1\"><li class=\"x\">one</li><li\tvalue=\"5\">two</li ></ol >", "\r\none\r\ntwo\r\n\r\n"},
        {"<ul><li>one<ul><li>inner</li></ul></li><li>two</li></ul>", "\r\none\r\ninner\r\ntwo\r\n\r\n"},
        {"<ul><li>one<li>two</ul>", "\r\none\r\ntwo\r\n\r\n"},
        {"<ul><li></li><li>one</li><li></li></ul>", "\r\none\r\n\r\n"},
        {"<ul></ul>", "\r\n\r\n"},
        {"<ul><li><b>bold</b> item</li></ul>", "\r\n<b>bold</b> item\r\n\r\n"},
        {"<ul><li><p>para</p></li></ul>", "\r\n\r\n\r\npara\r\n\r\n\r\n\r\n"},
        {"end</ul> <li>x", "end\r\n\r\n \r\nx"},
        {"<link> <list> <olive> <li", "<link> <list> <olive> <li"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlToPlainText(c.html, ""), c.expected) << c.html;
}

// Every complete tag and comment is removed, but "<" followed by a blank, a digit, ">" or with no
// closing ">" stays as text; entities are kept undecoded.
TEST(PlainText, WithoutTagsDropsEveryTagButKeepsTextAndEntities) {
    EXPECT_EQ(WithoutTags("<b>bold</b> <I class=\"x\">it</I><!-- c --> &amp; a < b, a<3, <> <b"),
              "bold it &amp; a < b, a<3, <> <b");
    EXPECT_EQ(WithoutTags(""), "");
}

TEST(PlainText, MarkerHighlightGoesWholeOnlyWhenAMarkerIsSet) {
    // The highlight as page composition writes it, closed by "</b></font>".
    const char* marked =
        "Say <b><font color=\"red\">Peace</b></font> and <B><FONT color=\"Red\">peace</B></FONT>";
    // With a marker, the whole highlight, the opening bold and font tags and its closing pair, is
    // removed; blanks around the marker are ignored.
    EXPECT_EQ(HtmlToPlainText(marked, "peace"), "Say Peace and peace");
    EXPECT_EQ(HtmlToPlainText(marked, " \tpeace\r\n"), "Say Peace and peace");
    // A marker made only of blanks counts as none, so the opening tags stay and only the general
    // "</font>" step removes the closing font tag.
    for (const char* noMarker : {"", "   ", "\t\r\n "})
        EXPECT_EQ(HtmlToPlainText(marked, noMarker),
                  "Say <b><font color=\"red\">Peace</b> and <B><FONT color=\"Red\">peace</B>")
            << '"' << noMarker << '"';
    // Closing tags in the other order are no highlight end: only the general "</font>" step touches them.
    EXPECT_EQ(HtmlToPlainText("<b><font color=\"red\">Peace</font></b>", "peace"), "Peace</b>");
}

// A count n of zero or more gives n + 1 characters, so 65 gives 66; any negative count gives an
// empty string.
TEST(PlainText, RepeatCharGivesOneMoreThanTheCount) {
    EXPECT_EQ(RepeatChar(0, '-'), "-");
    EXPECT_EQ(RepeatChar(3, '-'), "----");
    EXPECT_EQ(RepeatChar(-1, '-'), "");
    EXPECT_EQ(RepeatChar(-100, '='), "");
    EXPECT_EQ(RepeatChar(65, '*').size(), 66u);
}
