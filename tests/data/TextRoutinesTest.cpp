// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TextRoutines.h"

#include <gtest/gtest.h>

using namespace mirtovan;

// ExtractField counts fields from 1. Asking for field 0, a negative field or one past the last
// gives "". Empty fields between, before or after separators give "", and spaces around a
// separator stay in the field ("003 ").
TEST(ExtractField, TableOfCases) {
    struct Case {
        const char* text;
        char separator;
        int n;
        const char* expected;
    } cases[] = {
        {"a|b|c", '|', 1, "a"},
        {"a|b|c", '|', 3, "c"},
        {"a|b|c", '|', 4, ""},
        {"a|b|c", '|', 0, ""},
        {"a|b|c", '|', -1, ""},
        {"a||c", '|', 2, ""},
        {"a||c", '|', 3, "c"},
        {"|a", '|', 1, ""},
        {"a|", '|', 2, ""},
        {"", '|', 1, ""},
        {"Hadith~12", '~', 2, "12"},
        {"003 : 077", ':', 1, "003 "},
        {"003 : 077", ':', 2, " 077"},
        {"Home", '~', 1, "Home"},
        {"Home", '~', 2, ""},
    };
    // Both the text and n are printed, since several cases share a text.
    for (const auto& c : cases)
        EXPECT_EQ(ExtractField(c.text, c.separator, c.n), c.expected) << c.text << " n=" << c.n;
}

// Trim strips spaces and also tab, CR and LF from both ends but keeps inner spaces. All-blank or
// empty input gives "".
TEST(TextRoutines, TrimRemovesBlanksAndControlCharactersOnly) {
    EXPECT_EQ(Trim("  \t a b \r\n"), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(""), "");
}

// TrimBlanks strips only spaces, so the tab and CR LF inside the outer spaces survive.
TEST(TextRoutines, TrimBlanksKeepsControlCharacters) {
    EXPECT_EQ(TrimBlanks("  \t a b \r\n "), "\t a b \r\n");
    EXPECT_EQ(TrimBlanks("  ab  "), "ab");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks(""), "");
}

// Upper-casing covers Windows-1252 letters beyond ASCII: 0xE9 becomes 0xC9, 0xFF becomes 0x9F and
// 0x9A becomes 0x8A. SameText ignores case but not length, and 0xF7 has no case and stays as it
// is.
TEST(TextRoutines, CaseFoldingCoversWindows1252Letters) {
    EXPECT_EQ(UpperCase("prayer \xe9\xff\x9a"), "PRAYER \xc9\x9f\x8a");
    EXPECT_TRUE(SameText("Index", "iNDEX"));
    EXPECT_FALSE(SameText("index", "index1"));
    EXPECT_EQ(UpperChar('\xf7'), '\xf7'); // division sign has no case
}

// The cases cover a match far from the start, a match that crosses a 16-byte boundary or sits at
// the last byte of 32, Windows-1252 letters in mixed case, a start past an earlier match, and a
// text that agrees only at its ends. An empty pattern, a pattern longer than the text and a start
// at the end all give npos.
TEST(TextRoutines, FindNoCaseAtEveryPlaceAndInEveryLetterCase) {
    struct Case {
        std::string text;
        std::string pattern;
        std::size_t start;
        std::size_t expected;
    } cases[] = {
        {"prayer", "PRAYER", 0, 0},
        {std::string(40, '.') + "Prayer" + std::string(40, '.'), "pRAYEr", 0, 40},
        {std::string(15, '.') + "xy", "XY", 0, 15}, // across the end of a 16-byte step
        {std::string(31, '.') + "x", "X", 0, 31},
        {"\xe9t\xe9 \xc9T\xc9", "\xc9t\xc9", 1, 4}, // Windows-1252 letters
        {"\x9a\x8a\xff\x9f", "\x8a\x9a\x9f\xff", 0, 0},
        {"prXyer prayer", "PRAYER", 0, 7},      // first and last agree, the middle does not
        {"prayer prayer", "prayer", 1, 7},
        {"prayer", "prayers", 0, std::string::npos},
        {"prayer", "", 0, std::string::npos},
        {"ab", "b", 2, std::string::npos},
        {"[x]", "[X]", 0, 0},
        {"\xd7\xf7", "\xf7", 0, 1}, // signs, not letters, have no other case
    };
    // Both the text and the pattern are printed to tell the failing case apart.
    for (const Case& c : cases)
        EXPECT_EQ(FindNoCase(c.text, c.pattern, c.start), c.expected) << c.text << " / " << c.pattern;

    // Against the plain definition, on texts of few letters where near-matches abound.
    std::uint32_t seed = 7;
    // A linear congruential step on a uint32_t wraps modulo 2^32. Starting from seed 7, every run
    // checks the same 2000 texts.
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    // Three case pairs (a/A, b/B, 0xE9/0xC9) plus a space keep the alphabet small, so partial and
    // case-differing matches are frequent.
    const std::string letters = "aAbB\xe9\xc9 ";
    for (int round = 0; round < 2000; ++round) {
        // The text length is 0 to 79, so empty texts occur; the pattern length below is 1 to 4.
        std::string text(next() % 80, ' ');
        for (char& c : text)
            c = letters[next() % letters.size()];
        std::string pattern(1 + next() % 4, ' ');
        for (char& c : pattern)
            c = letters[next() % letters.size()];
        // Start ranges over 0..size inclusive, so a search that begins at the very end is also
        // tested.
        const std::size_t start = next() % (text.size() + 1);
        std::size_t expected = std::string::npos;
        // The reference answer is the first i from start where the pattern-sized slice equals the
        // pattern under SameText. The loop condition stops at the first hit and never reads past
        // the text.
        for (std::size_t i = start; i + pattern.size() <= text.size() && expected == std::string::npos; ++i)
            if (SameText(std::string_view(text).substr(i, pattern.size()), pattern))
                expected = i;
        // ASSERT_EQ ends the test at the first mismatch, so one failing text, pattern and start
        // are reported instead of many.
        ASSERT_EQ(FindNoCase(text, pattern, start), expected) << text << " / " << pattern << " from " << start;
    }
}

// Matching ignores case, but the replacement is inserted as given. Scanning resumes after each
// replaced span, so "aaa" gives "aa" and a replacement that contains the pattern does not loop. An
// empty pattern leaves the text unchanged.
TEST(TextRoutines, ReplaceAllNoCase) {
    EXPECT_EQ(ReplaceAllNoCase("<P>a</p><p>", "<p>", "[]"), "[]a</p>[]");
    EXPECT_EQ(ReplaceAllNoCase("aaa", "aa", "a"), "aa"); // no rescan of replaced text
    EXPECT_EQ(ReplaceAllNoCase("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAllNoCase("res://X RES://y", "res://", "res:///p/"), "res:///p/X res:///p/y");
}

// TryParseInt accepts one optional sign followed only by decimal digits, with leading zeros
// allowed, over the full int range.
TEST(TextRoutines, TryParseInt) {
    int v = 0;
    EXPECT_TRUE(TryParseInt("077", v));
    EXPECT_EQ(v, 77);
    EXPECT_TRUE(TryParseInt("-3", v));
    EXPECT_EQ(v, -3);
    EXPECT_TRUE(TryParseInt("+7", v));
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(TryParseInt("-2147483648", v));
    // -2147483647 - 1 spells INT_MIN without the literal 2147483648, which does not fit in an int.
    EXPECT_EQ(v, -2147483647 - 1);
    // The rejects cover empty input, a lone sign, any space or other character, hexadecimal,
    // doubled signs, and values above INT_MAX.
    for (const char* bad :
         {"", "-", "1a", " 1", "1 ", "99999999999", "0x1", "--5", "+-5", "-+5", "2147483648"})
        EXPECT_FALSE(TryParseInt(bad, v)) << bad;
}
