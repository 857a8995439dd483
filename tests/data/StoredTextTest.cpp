// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/StoredText.h"

#include <gtest/gtest.h>

using namespace mirtovan;

// In WithReferences form, the named references amp, lt, gt, quot, apos and nbsp become characters,
// as do decimal and hexadecimal numeric references. The other bytes are read as Windows-1252, so
// 0xE9 becomes C3 A9 and 0x97 becomes an em dash. Unknown names, an empty name, zero, surrogates,
// values above U+10FFFF, malformed digits and a missing semicolon all leave the text exactly as
// stored.
TEST(StoredTextTest, ReferencesBecomeTheirCharactersOnlyWhereTheDatabaseWritesThem) {
    struct Case {
        const char* Name;
        std::string_view Stored;
        std::string_view WithReferences; // UTF-8
    };
    // clang-format off
    const Case cases[] = {
        {"nominal: named and numeric, decimal and hexadecimal", "&amp; &lt;b&gt; &quot;x&quot; &apos; Ab&#363; &#x1E25;", "& <b> \"x\" ' Ab\xC5\xAB \xE1\xB8\xA5"},
        {"nominal: Arabic", "&#1576;&#1614;&#1575;&#1576;", "\xD8\xA8\xD9\x8E\xD8\xA7\xD8\xA8"},
        {"nominal: code page bytes around them", "Caf\xE9 &#8212; \x97", "Caf\xC3\xA9 \xE2\x80\x94 \xE2\x80\x94"},
        {"nominal: a no-break space", "a&nbsp;b", "a\xC2\xA0" "b"},
        {"robustness: a lone ampersand and unknown names stay", "Khutba & prayer &copy; &;", "Khutba & prayer &copy; &;"},
        {"robustness: references to no character stay", "&#0; &#xD800; &#1114112; &#12345678; &#x; &#12a;", "&#0; &#xD800; &#1114112; &#12345678; &#x; &#12a;"},
        {"robustness: an unended reference stays", "x &#1576", "x &#1576"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Name says which group of inputs failed.
        EXPECT_EQ(StoredTextToUtf8(c.Stored, StoredTextForm::WithReferences), c.WithReferences) << c.Name;
    }
    // The original databases show "&amp;" as written.
    EXPECT_EQ(StoredTextToUtf8("a &amp; \xE9", StoredTextForm::Windows1252), "a &amp; \xC3\xA9");
}

// FirstCharacters counts a whole reference such as &#363; as one character, so a cut at 3 keeps it
// entire, while a lone & counts as one character. Text shorter than the limit comes back
// unchanged. EscapeTagCharacters replaces only < and > and leaves & and existing references as
// they are.
TEST(StoredTextTest, TitlesCutAndEscaped) {
    EXPECT_EQ(FirstCharacters("Ab&#363; Bakr", 3), "Ab&#363;");
    EXPECT_EQ(FirstCharacters("Ab&#363; Bakr", 2), "Ab");
    EXPECT_EQ(FirstCharacters("a & b", 3), "a &");
    EXPECT_EQ(FirstCharacters("short", 20), "short");
    EXPECT_EQ(EscapeTagCharacters("<img src=\"/dev/zero\"> &amp; &#1576;"),
              "&lt;img src=\"/dev/zero\"&gt; &amp; &#1576;");
}

// ImportedPlainText turns <br> into CR LF and caps a run of breaks at one blank line. Block
// elements (div, p, h4) are set apart by a blank line, inline tags such as <b> vanish, and an
// unended tag is dropped. Breaks at the very start and end are trimmed, and references are not
// decoded.
TEST(StoredTextTest, ImportedPlainText) {
    EXPECT_EQ(ImportedPlainText("Narrated X:<br>One<br><br>two &amp; three"
                                "<div dir=\"rtl\" lang=\"ar\" style=\"a\">&#1576;</div>"),
              "Narrated X:\r\nOne\r\n\r\ntwo &amp; three\r\n\r\n&#1576;");
    EXPECT_EQ(ImportedPlainText("<h4 dir=\"rtl\">&#1576;</h4>"), "&#1576;");
    EXPECT_EQ(ImportedPlainText("a<br><br><br><br>b<b>c</b><p>d</p>"), "a\r\n\r\nbc\r\n\r\nd");
    EXPECT_EQ(ImportedPlainText("a<unended"), "a");
    EXPECT_EQ(ImportedPlainText("<br><div>x</div><br>"), "x");
}
