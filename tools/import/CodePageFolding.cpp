// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodePageFolding.h"

#include "data/TextRoutines.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace mirtovan {
namespace {

// One table entry: a code point and the text written in its place, either one letter or several
// words.
struct Folding {
    char32_t Code;
    std::string_view Text;
};

// Sorted by code. The transliteration letters of Arabic names, the other Latin letters the code page lacks,
// punctuation and spaces of other widths, and the honorifics written as one character.
constexpr auto FoldingTable = std::to_array<Folding>({
    {0x0100, "A"},
    {0x0101, "a"},
    {0x0102, "A"},
    {0x0103, "a"},
    {0x0104, "A"},
    {0x0105, "a"},
    {0x0106, "C"},
    {0x0107, "c"},
    {0x010C, "C"},
    {0x010D, "c"},
    {0x010E, "D"},
    {0x010F, "d"},
    {0x0110, "D"},
    {0x0111, "d"},
    {0x0112, "E"},
    {0x0113, "e"},
    {0x0114, "E"},
    {0x0115, "e"},
    {0x0116, "E"},
    {0x0117, "e"},
    {0x0118, "E"},
    {0x0119, "e"},
    {0x011A, "E"},
    {0x011B, "e"},
    {0x011E, "G"},
    {0x011F, "g"},
    {0x0120, "G"},
    {0x0121, "g"},
    {0x0122, "G"},
    {0x0123, "g"},
    {0x0126, "H"},
    {0x0127, "h"},
    {0x012A, "I"},
    {0x012B, "i"},
    {0x012C, "I"},
    {0x012D, "i"},
    {0x012E, "I"},
    {0x012F, "i"},
    {0x0130, "I"},
    {0x0131, "i"},
    {0x0136, "K"},
    {0x0137, "k"},
    {0x0141, "L"},
    {0x0142, "l"},
    {0x0143, "N"},
    {0x0144, "n"},
    {0x0145, "N"},
    {0x0146, "n"},
    {0x0147, "N"},
    {0x0148, "n"},
    {0x014C, "O"},
    {0x014D, "o"},
    {0x014E, "O"},
    {0x014F, "o"},
    {0x0150, "O"},
    {0x0151, "o"},
    {0x0154, "R"},
    {0x0155, "r"},
    {0x0158, "R"},
    {0x0159, "r"},
    {0x015A, "S"},
    {0x015B, "s"},
    {0x015E, "S"},
    {0x015F, "s"},
    {0x0162, "T"},
    {0x0163, "t"},
    {0x0164, "T"},
    {0x0165, "t"},
    {0x016A, "U"},
    {0x016B, "u"},
    {0x016C, "U"},
    {0x016D, "u"},
    {0x016E, "U"},
    {0x016F, "u"},
    {0x0170, "U"},
    {0x0171, "u"},
    {0x0172, "U"},
    {0x0173, "u"},
    {0x0179, "Z"},
    {0x017A, "z"},
    {0x017B, "Z"},
    {0x017C, "z"},
    {0x01E6, "G"},
    {0x01E7, "g"},
    {0x02BB, "'"},
    {0x02BC, "'"},
    {0x02BE, "'"},
    {0x02BF, "'"},
    {0x060C, ","},
    {0x061B, ";"},
    {0x061F, "?"},
    {0x1E0C, "D"},
    {0x1E0D, "d"},
    {0x1E0E, "D"},
    {0x1E0F, "d"},
    {0x1E24, "H"},
    {0x1E25, "h"},
    {0x1E2A, "H"},
    {0x1E2B, "h"},
    {0x1E32, "K"},
    {0x1E33, "k"},
    {0x1E42, "M"},
    {0x1E43, "m"},
    {0x1E44, "N"},
    {0x1E45, "n"},
    {0x1E46, "N"},
    {0x1E47, "n"},
    {0x1E5A, "R"},
    {0x1E5B, "r"},
    {0x1E62, "S"},
    {0x1E63, "s"},
    {0x1E6C, "T"},
    {0x1E6D, "t"},
    {0x1E6E, "T"},
    {0x1E6F, "t"},
    {0x1E92, "Z"},
    {0x1E93, "z"},
    {0x1E96, "h"},
    {0x2010, "-"},
    {0x2011, "-"},
    {0x2012, "-"},
    {0x2015, "\x97"},
    {0x201B, "'"},
    {0x201F, "\""},
    {0x2032, "'"},
    {0x2033, "\""},
    {0x2212, "-"},
    {0xFDFA, "peace be upon him"},
    {0xFDFB, "glorified and exalted be He"},
    {0xFDFD, "In the name of Allah, the Most Gracious, the Most Merciful"},
});

// The lookup below is a binary search, so an entry added out of order stops the build here.
static_assert(std::ranges::is_sorted(FoldingTable, {}, &Folding::Code));

std::optional<std::string_view> TableFolding(char32_t code) {
    const auto found = std::ranges::lower_bound(FoldingTable, code, {}, &Folding::Code);
    if (found == FoldingTable.end() || found->Code != code)
        return std::nullopt;
    return found->Text;
}

bool IsBlankOfOtherWidth(char32_t code) {
    return (code >= 0x2000 && code <= 0x200A) || code == 0x202F || code == 0x205F || code == 0x3000;
}

// Zero-width characters, the byte order mark, and direction marks, embeddings and isolates have no
// visible form and are dropped.
bool IsLeftOut(char32_t code) {
    return (code >= 0x0300 && code <= 0x036F) // combining marks: the letter before them stays
           || (code >= 0x200B && code <= 0x200F) || code == 0xFEFF || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

bool IsHtml(TextForm form) {
    return form != TextForm::Title;
}

// Escapes &, < and > in both HTML forms so text never reads as markup. "|" becomes &#124; only in
// RecordField; RecordText, the last field, keeps it. A Title takes every byte unchanged.
void AppendByte(std::string& out, char byte, TextForm form) {
    if (IsHtml(form)) {
        switch (byte) {
        case '&':
            out += "&amp;";
            return;
        case '<':
            out += "&lt;";
            return;
        case '>':
            out += "&gt;";
            return;
        case '|':
            out += form == TextForm::RecordField ? "&#124;" : "|";
            return;
        default:
            break;
        }
    }
    out += byte;
}

void AppendLineBreak(std::string& out, TextForm form) {
    out += form == TextForm::RecordText ? "<br>" : " ";
}

} // namespace

std::string ToCodePage(std::string_view utf8, TextForm form) {
    std::string out;
    // Leaves one eighth more room for escapes and references.
    out.reserve(utf8.size() + utf8.size() / 8);
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<char32_t> next = NextUtf8Char(utf8, i);
        if (!next) {
            // NextUtf8Char leaves i past each character it returns; only a bad byte makes the loop
            // step on its own, one byte at a time.
            ++i; // a byte that is no character: left out
            continue;
        }
        const char32_t code = *next;
        if (code == '\r' || code == '\n') {
            // CR LF makes one break, as does a lone CR or LF. So "a\r\nb" becomes "a<br>b" in
            // RecordText and "a b" otherwise.
            if (code == '\r' && i < utf8.size() && utf8[i] == '\n')
                ++i;
            AppendLineBreak(out, form);
        } else if (code == '\t' || IsBlankOfOtherWidth(code)) {
            out += ' ';
        } else if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0) || IsLeftOut(code)) {
            continue;
        } else if (const auto byte = Windows1252Byte(code)) {
            AppendByte(out, *byte, form);
        } else if (const auto folded = TableFolding(code)) {
            // Replacement text goes through the same escaping, byte by byte.
            for (char c : *folded)
                AppendByte(out, c, form);
        } else if (code >= 0x0660 && code <= 0x0669) {
            // Arabic-Indic digits become ASCII digits, so U+0663 gives '3'; the extended digits
            // below work the same way.
            out += static_cast<char>('0' + (code - 0x0660));
        } else if (code >= 0x06F0 && code <= 0x06F9) {
            out += static_cast<char>('0' + (code - 0x06F0));
        } else if (IsHtml(form)) {
            // A decimal reference, so U+0639 becomes "&#1593;". In a Title the character is
            // dropped.
            out += "&#" + std::to_string(static_cast<unsigned long>(code)) + ";";
        }
    }
    // Trimming comes last, so a tab or wide blank at either end, already turned into a blank, is
    // removed too.
    return TrimBlanks(out);
}

} // namespace mirtovan
