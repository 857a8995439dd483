// SPDX-License-Identifier: GPL-3.0-or-later
// Find in page by the reader's rule, over the text a page shows: where each match lies, in UTF-16 code units.
#include "data/PageTextFind.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mirtovan;

namespace {

// Text is what the page shows, in UTF-16. Typed is UTF-8. Each match is a half-open range of
// UTF-16 unit offsets: {0, 3} covers "Abū".
struct FindCase {
    const char* Name;
    std::u16string Text;
    const char* Typed;
    std::vector<SourceRange> Matches;
};

// A combining mark after the last matched letter is inside the match. A blank run such as space,
// no-break space, space counts as one blank, and a line break counts as a blank. Matches never
// overlap, so "aaaa" with "aa" gives two.
const FindCase FindCases[] = {
    {"LatinMarksCoveredWhole", u"Ab\u016B Bakr and abu", "abu", {{0, 3}, {13, 16}}},
    {"CombiningMarkAfterLastLetter", u"Abu\u0304 Bakr", "abu", {{0, 4}}},
    {"TypedMarksFindPlainText", u"said Abu Hurayra", "Ab\u016B", {{5, 8}}},
    {"ArabicWithoutMarksFindsFullMarks",
     u"\u062D\u064E\u062F\u0651\u064E\u062B\u064E\u0646\u064E\u0627 \u0623\u064E\u0628\u064F\u0648 "
     u"\u0628\u064E\u0643\u0652\u0631\u064D",
     "\u0627\u0628\u0648 \u0628\u0643\u0631",
     {{11, 23}}},
    {"ArabicMarksInsideAndAfter",
     u"\u0627\u0644\u0644\u0651\u064E\u0647\u0650",
     "\u0644\u0644\u0647",
     {{1, 7}}},
    {"AmpersandAsShown", u"Khutba & prayer", "khutba & prayer", {{0, 15}}},
    {"LessThanAsShown", u"if a <b> is", "a <b>", {{3, 8}}},
    {"LineBetweenNodesIsABlank", u"the end\nPrayer", "end prayer", {{4, 14}}},
    {"BlanksFoldToOne", u"Abu \u00A0 Bakr", "abu bakr", {{0, 10}}},
    {"MatchesDoNotOverlap", u"aaaa", "aa", {{0, 2}, {2, 4}}},
    {"OneCharacterFoldingToTwoIsOneMatch", u"Stra\u00DFe", "s", {{0, 1}, {4, 5}}},
    {"CharacterBeyondTheBasicPlane", u"\U0001F600abu\U0001F600", "abu", {{2, 5}}},
    {"LoneSurrogateIsOneCharacter",
     u"\xD800"
     u"abu",
     "abu",
     {{1, 4}}},
    {"DifferentLetterIsNoMatch", u"\u1E25ad\u012Bth", "kadith", {}},
    {"ArabicTaMarbutaIsNotTa", u"\u0647\u064F\u0631\u064E\u064A\u0652\u0631\u064E\u0629\u064E", "هريرت", {}},
    {"NothingTypedFindsNothing", u"Abu Bakr", " ' ", {}},
};

// Failure output shows the case name instead of the whole struct.
void PrintTo(const FindCase& c, std::ostream* out) {
    *out << c.Name;
}

class PageTextFind : public ::testing::TestWithParam<FindCase> {};

} // namespace

TEST_P(PageTextFind, MatchesCoverWhatTheReaderSees) {
    const FindCase& c = GetParam();
    EXPECT_EQ(FindPageTextMatches(c.Text, c.Typed), c.Matches);
}

// The case names become the test names, so each must be unique and made only of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PageTextFind, ::testing::ValuesIn(FindCases),
                         [](const ::testing::TestParamInfo<FindCase>& info) { return info.param.Name; });
