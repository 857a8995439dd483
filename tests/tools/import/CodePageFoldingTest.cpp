// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodePageFolding.h"

#include <gtest/gtest.h>

using namespace mirtovan;

namespace {

// One row of the table: the UTF-8 input, the form it is folded for, and the exact bytes ToCodePage
// must return. Across the rows, RecordText escapes markup and turns each of CRLF, LF and CR into
// one <br>. RecordField also escapes the bar and joins lines with a blank. Title keeps markup
// characters as they are, ends on one line and drops what has no byte, where RecordText writes a
// numeric reference.
struct FoldingCase {
    const char* Name;
    std::string_view Utf8;
    TextForm Form;
    std::string_view Expected; // Windows-1252
};

// clang-format off
const FoldingCase FoldingCases[] = {
    {"nominal: letters of the code page stay", "Caf\xC3\xA9 \xE2\x80\x98q\xE2\x80\x99 \xE2\x80\x9Cx\xE2\x80\x9D \xE2\x80\x94", TextForm::RecordText, "Caf\xE9 \x91q\x92 \x93x\x94 \x97"},
    {"nominal: transliteration letters fold", "\xCA\xBFUmar Al-Kha\xE1\xB9\xAD\xE1\xB9\xAD\xC4\x81\x62 \xE1\xB8\xA4\x61\x64\xC4\xAB\x74\x68", TextForm::RecordField, "'Umar Al-Khattab Hadith"},
    {"nominal: honorific becomes words", "Messenger (\xEF\xB7\xBA)", TextForm::RecordText, "Messenger (peace be upon him)"},
    {"nominal: Arabic digits", "\xD9\xA1\xD9\xA2\xD9\xA3 \xDB\xB4", TextForm::RecordText, "123 4"},
    {"nominal: combining mark and zero-width space left out", "e\xCC\x81x\xE2\x80\x8By", TextForm::Title, "exy"},
    {"robustness: markup escaped, bar and line breaks in the text", "a & b < c > d | e\r\nf\ng\rh", TextForm::RecordText, "a &amp; b &lt; c &gt; d | e<br>f<br>g<br>h"},
    {"robustness: a bar in a field would split the record", "Abu | Huraira\nline", TextForm::RecordField, "Abu &#124; Huraira line"},
    {"robustness: titles are plain text on one line", "Prayer & <Fasting>\r\n", TextForm::Title, "Prayer & <Fasting>"},
    {"robustness: NUL and controls never pass, a tab is a blank", std::string_view("a\0b\x01\tc\x7F", 7), TextForm::RecordText, "ab c"},
    {"robustness: unknown character as a reference in HTML", "x \xE6\xBC\xA2", TextForm::RecordText, "x &#28450;"},
    {"robustness: unknown character left out of a title", "x \xE6\xBC\xA2", TextForm::Title, "x"},
    {"robustness: broken UTF-8 bytes left out", "a\xC3(b\xFF", TextForm::RecordText, "a(b"},
    {"robustness: blanks of other widths and at the ends", "\xE2\x80\x83 a\xE2\x80\xAF" "b ", TextForm::Title, "a b"},
};
// clang-format on

} // namespace

TEST(CodePageFoldingTest, Table) {
    // Each row's Name is streamed after a failed comparison, so a failure points at its row rather
    // than only at the loop.
    for (const FoldingCase& c : FoldingCases)
        EXPECT_EQ(ToCodePage(c.Utf8, c.Form), c.Expected) << c.Name;
}

TEST(CodePageFoldingTest, NeverAQuestionMarkForAnyCharacter) {
    // Every code point from 0x80 up to 0x2FFF is encoded as UTF-8 and folded. None may come out as
    // '?', since that byte would look like real text in the code page.
    for (char32_t code = 0x80; code < 0x3000; ++code) {
        std::string utf8;
        // Below 0x800, two bytes carry 5 and 6 bits, so 0x100 gives 0xC4 0x80. From 0x800, three
        // bytes carry 4, 6 and 6 bits. The loop stops before 0x3000 and so never reaches the
        // surrogates at 0xD800, so every sequence built is valid UTF-8.
        if (code < 0x800) {
            utf8 = {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
        } else {
            utf8 = {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (code & 0x3F))};
        }
        if (code == 0x061F) // the Arabic question mark is one
            continue;
        // Only these two forms are checked, and RecordField is not among them.
        for (TextForm form : {TextForm::RecordText, TextForm::Title})
            EXPECT_EQ(ToCodePage(utf8, form).find('?'), std::string::npos) << static_cast<unsigned>(code);
    }
}
