// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodePage.h"

#include <gtest/gtest.h>

using namespace mirtovan;

// ASCII, including CR LF, passes through unchanged, and 0xA0 to 0xFF map to the same code point as
// two UTF-8 bytes. The 0x80 to 0x9F bytes that the code page defines go through its table (0x80
// becomes the euro sign, 0x9F becomes Ÿ), and its undefined bytes become C1 controls of the same
// value. The last two cases mix non-ASCII bytes into ASCII runs of various lengths.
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
        {"letters between long ASCII runs", "The narrator said \x93prayer\x94 at night, caf\xE9s, and so on.",
         "The narrator said \xE2\x80\x9Cprayer\xE2\x80\x9D at night, caf\xC3\xA9s, and so on."},
        {"ASCII ending a run of eight", "12345678\xE9", "12345678\xC3\xA9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Windows1252ToUtf8(c.text), c.utf8) << c.name;
    // Windows1252Char maps one byte to its UTF-16 code unit: 0x8C gives U+0152, and ASCII maps to
    // itself.
    EXPECT_EQ(Windows1252Char(0x8C), u'\u0152');
    EXPECT_EQ(Windows1252Char(0x41), u'A');
}

// Every byte from 1 to 255 survives the round trip, undefined ones included, since their C1
// controls map back. Byte 0 is left out of the string.
TEST(CodePage, Utf8ToWindows1252) {
    // Every byte comes back from its UTF-8 form.
    std::string every;
    for (int b = 1; b < 256; ++b)
        every += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(every)), every);

    // The result is std::nullopt for input that is not valid UTF-8 and for characters the code
    // page lacks, including anything beyond the basic plane. Empty input gives an empty string,
    // not nullopt.
    struct Case {
        const char* name;
        std::string utf8;
        std::optional<std::string> text;
    } cases[] = {
        {"ASCII", "peace be", "peace be"},
        {"curly quotes and a dash", "\xE2\x80\x9CUmar\xE2\x80\x9D \xE2\x80\x93", "\x93Umar\x94 \x96"},
        {"a letter the code page lacks", "\xC4\x81", std::nullopt},
        {"outside the basic plane", "\xF0\x9F\x98\x80", std::nullopt},
        {"a lone continuation byte", "a\x80", std::nullopt},
        {"a cut sequence", "\xE2\x80", std::nullopt},
        {"an overlong form", "\xC0\xAF", std::nullopt},
        {"a surrogate", "\xED\xA0\x80", std::nullopt},
        {"a Windows-1252 byte is not UTF-8", "caf\xE9", std::nullopt},
        {"empty", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.text) << c.name;
}
