// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stored record read as a page shows it: Windows-1252 bytes holding an HTML fragment, taken apart into tags
// and characters, each character written as one byte, a named entity (&amp;) or a numeric reference (&#1576;,
// &#x1E25;).
// - A tag starts at '<' followed by a letter, '/' and a letter, '!' or '?', and ends at its '>' (a '>' inside
//   a quoted attribute value does not end it; "<!--" ends at "-->"); one left open runs to the end. Any other
//   '<' is a character.
// - A numeric reference may go without its ';', as browsers take it; 0x80..0x9F are taken as the Windows-1252
//   characters, and values that are no character (0, surrogates, above U+10FFFF) as U+FFFD. A named entity
//   needs its ';' and is one of HTML 4's (and &apos;). Any other '&' is a character.

#include <cstddef>
#include <string_view>

#include "platform/CodePage.h"

namespace mirtovan {

enum class PieceKind : unsigned char {
    Character,
    Tag,     // shows nothing
    LineTag, // ends or breaks a line, shows as a blank: <br>, <p>, <div>, <h1>..<h6>, <li>, <td>, ...
};

struct StoredPiece {
    std::size_t Begin = 0;
    std::size_t End = 0;
    PieceKind Kind = PieceKind::Character;
    char32_t Character = 0; // Character only
};

class StoredTextReader {
public:
    explicit StoredTextReader(std::string_view text) : Text(text) {}

    bool AtEnd() const { return Place == Text.size(); }

    // The piece at the reading place, which then moves past it; only while !AtEnd().
    StoredPiece Next() {
        const std::size_t begin = Place;
        const auto byte = static_cast<unsigned char>(Text[Place]);
        if (byte != '&' && byte != '<') {
            ++Place;
            return {begin, Place, PieceKind::Character,
                    byte < 0x80 ? char32_t{byte} : char32_t{Windows1252Char(byte)}};
        }
        // The common reference, decimal and closed, read here; everything else is read by NextMarkup.
        if (byte == '&' && begin + 2 < Text.size() && Text[begin + 1] == '#') {
            char32_t value = 0;
            std::size_t at = begin + 2;
            for (; at < Text.size() && at < begin + 9 && Text[at] >= '0' && Text[at] <= '9'; ++at)
                value = value * 10 + static_cast<char32_t>(Text[at] - '0');
            if (at > begin + 2 && at < Text.size() && Text[at] == ';' && value >= 0xA0 && value < 0xD800) {
                Place = at + 1;
                return {begin, Place, PieceKind::Character, value};
            }
        }
        return NextMarkup();
    }

private:
    StoredPiece NextMarkup();
    StoredPiece NextTag();
    StoredPiece NextReference();
    StoredPiece LiteralByte();

    std::string_view Text;
    std::size_t Place = 0;
};

} // namespace mirtovan
