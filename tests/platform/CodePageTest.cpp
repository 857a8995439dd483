#include "platform/CodePage.h"

#include <gtest/gtest.h>

using namespace mirtovan;

TEST(CodePage, Windows1252ToUtf8) {
    struct Case {
        const char* name;
        std::string text;
        std::string utf8;
    } cases[] = {
        {"ASCII and CR LF unchanged", "Abc 1:2|\r\n", "Abc 1:2|\r\n"},
        {"Latin-1 range", "\xA0\xA9\xE9\xFF", "\xC2\xA0\xC2\xA9\xC3\xA9\xC3\xBF"},
        {"the code page's own 0x80..0x9F", "\x80\x92\x93\x94\x96\x9F",
         "\xE2\x82\xAC\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\x93\xC5\xB8"},
        {"undefined bytes stay C1 controls", "\x81\x8D\x8F\x90\x9D",
         "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"empty", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Windows1252ToUtf8(c.text), c.utf8) << c.name;
    EXPECT_EQ(Windows1252Char(0x8C), u'\u0152');
    EXPECT_EQ(Windows1252Char(0x41), u'A');
}
