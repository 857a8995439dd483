// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ReaderCharacters.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace mirtovan {
namespace {

// The base letter of each character of U+00C0..U+024F and of U+1E00..U+1EFF, by its decomposition or, for
// the letters that have none (đ ł ø ħ ...), by its name; '.' for a character with no base letter (× ÷ ǝ ʒ
// ...), which stands for itself, and '*' for one that folds to two letters (MultiLetterFolds).
constexpr char32_t LatinFirst = 0xC0;
constexpr std::string_view LatinBases = "aaaaaa*ceeeeiiiidnooooo.ouuuuy**aaaaaa*ceeeeiiiidnooooo.ouuuuy*y"
                                        "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkklllllll"
                                        "lllnnnnnnnnnoooooo**rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs"
                                        "bbbb...cc.ddd....ffg...ikkl..nnooo..pp.....ttttuu.vyyzz........."
                                        "....*********aaiioouuuuuuuuuu.aaaa**ggggkkoooo..j***gg..nnaa**oo"
                                        "aaaaeeeeiiiioooorrrruuuusstt..hhnd..zzaaeeooooooooyylntj..acclts"
                                        "z..b..eejj.qrryy";
constexpr char32_t LatinAdditionalFirst = 0x1E00;
constexpr std::string_view LatinAdditionalBases =
    "aabbbbbbccddddddddddeeeeeeeeeeffgghhhhhhhhhhiiiikkkkkkllllllllmm"
    "mmmmnnnnnnnnoooooooopppprrrrrrrrssssssssssttttttttuuuuuuuuuuvvvv"
    "wwwwwwwwwwxxxxyyzzzzzzhtwyasss*.aaaaaaaaaaaaaaaaaaaaaaaaeeeeeeee"
    "eeeeeeeeiiiioooooooooooooooooooooooouuuuuuuuuuuuuuyyyyyyyy....yy";

constexpr std::pair<char32_t, std::string_view> MultiLetterFolds[] = {
    {0xC6, "ae"},  {0xDE, "th"},  {0xDF, "ss"},  {0xE6, "ae"},  {0xFE, "th"},   {0x132, "ij"}, {0x133, "ij"},
    {0x152, "oe"}, {0x153, "oe"}, {0x1C4, "dz"}, {0x1C5, "dz"}, {0x1C6, "dz"},  {0x1C7, "lj"}, {0x1C8, "lj"},
    {0x1C9, "lj"}, {0x1CA, "nj"}, {0x1CB, "nj"}, {0x1CC, "nj"}, {0x1E2, "ae"},  {0x1E3, "ae"}, {0x1F1, "dz"},
    {0x1F2, "dz"}, {0x1F3, "dz"}, {0x1FC, "ae"}, {0x1FD, "ae"}, {0x1E9E, "ss"},
};

constexpr CharacterFold Dropped(FoldClass foldClass) {
    return {foldClass, 0, {}};
}

CharacterFold Letters(std::string_view letters) {
    CharacterFold fold;
    fold.Size = static_cast<std::uint8_t>(letters.size());
    std::copy(letters.begin(), letters.end(), fold.Bytes.begin());
    return fold;
}

// The four-byte code of a character: a first byte of 0xF0..0xFF and three of 0xC0..0xEF (base 48).
CharacterFold OwnCode(char32_t c) {
    CharacterFold fold;
    fold.Size = 4;
    for (int i = 3; i > 0; --i, c /= 48)
        fold.Bytes[static_cast<std::size_t>(i)] = static_cast<char>(0xC0 + c % 48);
    fold.Bytes[0] = static_cast<char>(0xF0 + c);
    return fold;
}

bool IsMark(char32_t c) {
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0x610 && c <= 0x61A) ||
           c == 0x670 || (c >= 0x6D6 && c <= 0x6DC) || (c >= 0x6DF && c <= 0x6E4) || c == 0x6E7 ||
           c == 0x6E8 || (c >= 0x6EA && c <= 0x6ED);
}

bool IsBlank(char32_t c) {
    return c == 0xA0 || c == 0x85 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The apostrophe-like signs of transliteration, and the characters that show nothing.
bool IsSign(char32_t c) {
    return c == 0x2BB || c == 0x2BC || c == 0x2BE || c == 0x2BF || c == 0x2018 || c == 0x2019 || c == 0xAD ||
           c == 0x61C || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

CharacterFold FoldLatin(char32_t c, char base) {
    if (base == '.')
        return OwnCode(c);
    if (base != '*')
        return Letters(std::string_view(&base, 1));
    const auto* multi = std::find_if(std::begin(MultiLetterFolds), std::end(MultiLetterFolds),
                                     [c](const auto& entry) { return entry.first == c; });
    return Letters(multi->second);
}

} // namespace

CharacterFold FoldOtherCharacter(char32_t c) {
    if (c >= LatinFirst && c < LatinFirst + LatinBases.size())
        return FoldLatin(c, LatinBases[c - LatinFirst]);
    if (c >= LatinAdditionalFirst && c < LatinAdditionalFirst + LatinAdditionalBases.size())
        return FoldLatin(c, LatinAdditionalBases[c - LatinAdditionalFirst]);
    if (IsMark(c))
        return Dropped(FoldClass::Mark);
    if (IsBlank(c))
        return Dropped(FoldClass::Blank);
    if (IsSign(c))
        return Dropped(FoldClass::Sign);
    if ((c >= 0x660 && c <= 0x669) || (c >= 0x6F0 && c <= 0x6F9)) // Arabic-Indic and Persian digits
        return FoldCharacter('0' + (c & 0xF));
    switch (c) {
    case 0x60C: // Arabic comma
        return FoldCharacter(',');
    case 0x61B: // Arabic semicolon
        return FoldCharacter(';');
    case 0x61F: // Arabic question mark
        return FoldCharacter('?');
    case 0x671: // alef wasla
        return FoldCharacter(0x627);
    case 0x6CC: // Persian ya
        return FoldCharacter(0x64A);
    case 0x6A9: // Persian kaf
        return FoldCharacter(0x643);
    default:
        return OwnCode(c);
    }
}

} // namespace mirtovan
