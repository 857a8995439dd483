// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatasetText.h"

#include "data/StoredText.h"

#include <gtest/gtest.h>

using namespace mirtovan;

namespace {

// One row of the table: the UTF-8 input, the form it is stored in, and the bytes it should become;
// Name is printed beside a failing comparison so the broken row can be told apart.
struct TextCase {
    const char* Name;
    std::string_view Utf8;
    TextForm Form;
    std::string_view Expected; // Windows-1252 with references
};

// clang-format off
const TextCase TextCases[] = {
    {"nominal: letters of the code page stay", "Caf\xC3\xA9 \xE2\x80\x98q\xE2\x80\x99 \xE2\x80\x9Cx\xE2\x80\x9D \xE2\x80\x94", TextForm::RecordText, "Caf\xE9 \x91q\x92 \x93x\x94 \x97"},
    {"nominal: names keep their marks", "\xCA\xBFUmar Al-Kha\xE1\xB9\xAD\xE1\xB9\xAD\xC4\x81\x62", TextForm::Line, "&#703;Umar Al-Kha&#7789;&#7789;&#257;b"},
    {"nominal: Arabic with its marks, the honorific and a combining mark stay characters", "\xD8\xA8\xD9\x8E\xD8\xA7\xD8\xA8\xD9\x8C (\xEF\xB7\xBA) e\xCC\x81", TextForm::RecordText, "&#1576;&#1614;&#1575;&#1576;&#1612; (&#65018;) e&#769;"},
    {"nominal: a single line break joins, an empty line parts paragraphs", "one\ntwo \r\n three\n\nfour\n \n\n five", TextForm::RecordText, "one two three<br><br>four<br><br>five"},
    {"nominal: line breaks of a line are blanks", "Narrated\nAbu Huraira:", TextForm::Line, "Narrated Abu Huraira:"},
    {"robustness: markup escaped, a bar in a field would split the record", "a & b < c > d | e", TextForm::Line, "a &amp; b &lt; c &gt; d &#124; e"},
    {"robustness: a bar in the text stays, the last field takes it", "x | y", TextForm::RecordText, "x | y"},
    {"robustness: NUL and controls never pass, a tab is a blank", std::string_view("a\0b\x01\tc\x7F", 7), TextForm::RecordText, "ab c"},
    {"robustness: only controls is no text", std::string_view("\0\x01\x02\n\t", 5), TextForm::RecordText, ""},
    {"robustness: invisible marks left out, the joiner kept", "x\xE2\x80\x8By\xE2\x80\x8Fz\xE2\x80\x8Cw\xEF\xBB\xBF", TextForm::Line, "xyz&#8204;w"},
    {"robustness: broken UTF-8 bytes left out", "a\xC3(b\xFF", TextForm::RecordText, "a(b"},
    {"robustness: blanks of other widths and at the ends", "\xE2\x80\x83 a\xE2\x80\xAF" "b\xC2\xA0 ", TextForm::Line, "a b"},
};
// clang-format on

} // namespace

// Each row goes through ToStoredText in its own form and must match Expected byte for byte, so a
// changed rule for blanks, line breaks, escapes or dropped characters shows up in the row named
// after it.
TEST(DatasetTextTest, Table) {
    for (const TextCase& c : TextCases)
        EXPECT_EQ(ToStoredText(c.Utf8, c.Form), c.Expected) << c.Name;
}

// Each code point from 0x21 up to 0x1FFF is stored as a Line and decoded again with references, so
// it checks both characters stored as single code-page bytes and those stored as numeric
// references.
TEST(DatasetTextTest, EveryCharacterComesBackAsItWas) {
    // What the importer stores, the reader decodes to the same characters (blanks and controls aside).
    for (char32_t code = 0x21; code < 0x2000; ++code) {
        // 0x7F to 0x9F are controls that ToStoredText drops, and the table shows 0xA0 turned into
        // a blank and trimmed, so none of them could come back.
        if ((code >= 0x7F && code < 0xA0) || code == 0xA0)
            continue;
        // UTF-8 is built by hand: one byte below 0x80, two below 0x800 (0xE9 gives 0xC0|3 = 0xC3
        // and 0x80|0x29 = 0xA9), else three; no code in the loop needs four.
        std::string utf8;
        if (code < 0x80)
            utf8 = {static_cast<char>(code)};
        else if (code < 0x800)
            utf8 = {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
        else
            utf8 = {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (code & 0x3F))};
        // The code point is printed on failure, since the UTF-8 bytes alone are hard to read in
        // the test log.
        EXPECT_EQ(StoredTextToUtf8(ToStoredText(utf8, TextForm::Line), StoredTextForm::WithReferences), utf8)
            << static_cast<unsigned>(code);
    }
}
