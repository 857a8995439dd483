// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader's matching rule for one character: what a character the reader sees counts as when a text is
// searched. Texts and queries are compared in a folded form of their own byte code, one byte for the common
// characters, so that a search is a plain substring scan over few bytes:
//   0x00..0x7F  ASCII, letters in lower case; 0x20 is the one blank that any run of blanks folds to.
//   0x80..0xBF  the Arabic letters U+0620..U+065F, one byte each (0x80 + code - 0x620).
//   0xF0..0xFF followed by three bytes of 0xC0..0xEF: every other character, its code in base 48.
// No byte of a four-byte code can be taken for a one-byte code or a code's first byte, so a folded query
// found in a folded text always starts and ends on whole characters.
//
// The rule:
// - Case is ignored for ASCII and the Latin letters; the Latin letters of Latin-1, Latin Extended-A and -B
// and
//   Latin Extended Additional fold to their base letters (ā ă á à â ä ã å → a, ḥ → h, ṣ → s, ı → i, ç → c, ß
//   → ss, æ → ae, œ → oe, þ → th, ð đ → d, ł → l).
// - Marks are dropped and belong to the letter before them: the combining marks (U+0300..U+036F and the other
//   combining blocks), the Arabic marks U+064B..U+065F and U+0670, the Quranic marks (U+0610..U+061A,
//   U+06D6..U+06ED) and the tatweel U+0640.
// - Signs are dropped and belong to nothing: ʿ ʾ ʻ ʼ ‘ ’ ' ` (so Mu'adh = Muʿādh = Muadh), and the characters
//   that show nothing (soft hyphen, zero-width and direction controls).
// - Arabic: أ إ آ ٱ fold to ا, ى to ي, ة to ه; the Persian keyboard's ی and ک fold to ي and ك; the Arabic-Indic
//   and Persian digits are the digits 0..9, and the Arabic comma, semicolon and question mark are , ; ? (as
//   imported records hold them).
// - Every blank (space, tab, line ends, no-break and the other spaces) is a blank.
// Every other character stands for itself.

#include <array>
#include <cstdint>

namespace mirtovan {

enum class FoldClass : std::uint8_t {
    Folded, // the character's folded bytes
    Blank,  // one blank; a run of them folds to one
    Mark,   // dropped; it belongs to the letter before it
    Sign,   // dropped
};

struct CharacterFold {
    FoldClass Class = FoldClass::Folded;
    std::uint8_t Size = 0; // folded bytes (Folded only)
    std::array<char, 4> Bytes{};
};

// The fold of a character that is not ASCII nor an Arabic letter of U+0620..U+065F.
CharacterFold FoldOtherCharacter(char32_t c);

namespace detail {

constexpr CharacterFold Bytes1(unsigned char b) {
    return {FoldClass::Folded, 1, {static_cast<char>(b), 0, 0, 0}};
}

constexpr std::array<CharacterFold, 128> AsciiFolds = [] {
    std::array<CharacterFold, 128> folds{};
    for (unsigned c = 0; c < 128; ++c)
        folds[c] = Bytes1(static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c));
    for (unsigned c : {' ', '\t', '\n', '\v', '\f', '\r'})
        folds[c] = {FoldClass::Blank, 0, {}};
    for (unsigned c : {'\'', '`'})
        folds[c] = {FoldClass::Sign, 0, {}};
    return folds;
}();

constexpr char32_t ArabicFirst = 0x620;
constexpr char32_t ArabicEnd = 0x660;
constexpr std::array<CharacterFold, ArabicEnd - ArabicFirst> ArabicFolds = [] {
    std::array<CharacterFold, ArabicEnd - ArabicFirst> folds{};
    const auto letter = [](char32_t c) { return Bytes1(static_cast<unsigned char>(0x80 + c - ArabicFirst)); };
    for (char32_t c = ArabicFirst; c < ArabicEnd; ++c)
        folds[c - ArabicFirst] = letter(c);
    for (char32_t alef : {0x622, 0x623, 0x625}) // alef with madda, with hamza above, with hamza below
        folds[alef - ArabicFirst] = letter(0x627);
    folds[0x629 - ArabicFirst] = letter(0x647); // ta marbuta as ha
    folds[0x649 - ArabicFirst] = letter(0x64A); // alef maksura as ya
    for (char32_t mark = 0x640; mark < ArabicEnd; ++mark)
        if (mark == 0x640 || mark >= 0x64B) // the tatweel and the marks
            folds[mark - ArabicFirst] = {FoldClass::Mark, 0, {}};
    return folds;
}();

} // namespace detail

inline CharacterFold FoldCharacter(char32_t c) {
    if (c < 0x80)
        return detail::AsciiFolds[c];
    if (c >= detail::ArabicFirst && c < detail::ArabicEnd)
        return detail::ArabicFolds[c - detail::ArabicFirst];
    return FoldOtherCharacter(c);
}

} // namespace mirtovan
