// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodePage.h"
#include "data/ReaderFolding.h"
#include "data/ReaderHighlight.h"
#include "data/ReaderQuery.h"

#include <gtest/gtest.h>

using namespace mirtovan;

namespace {

// A text as an imported record holds it: every character outside ASCII as a numeric reference.
std::string AsReferences(std::string_view utf8) {
    // NextUtf8Char must move i past the character it decodes, since the loop has no step of its
    // own; value() throws on an empty result, so the input must be valid UTF-8.
    std::string stored;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextUtf8Char(utf8, i).value();
        // ASCII is kept as it is, and each other character becomes a decimal numeric reference
        // "&#n;".
        stored += c < 0x80 ? std::string(1, static_cast<char>(c)) : "&#" + std::to_string(c) + ";";
    }
    return stored;
}

// The record is folded first and the query then matches the folded text, so each case tests both
// steps together.
bool RecordMatches(std::string_view stored, std::string_view typed,
                   QueryWords words = QueryWords::WholeText) {
    // FoldStoredText appends to its output, so the string starts empty here to hold just this
    // record.
    std::string folded;
    FoldStoredText(stored, folded);
    return ReaderQuery(typed, words).Matches(folded);
}

struct MatchCase {
    const char* Name;
    std::string Stored;
    const char* Typed;
    bool Matches;
    QueryWords Words = QueryWords::WholeText;
};

// Folding drops Arabic marks and tatweel, joins alef forms, and lets ha find ta marbuta but not
// ta. It matches Arabic digits and punctuation against ASCII ones, ignores Latin case and marks
// whether they are references, Windows-1252 bytes or combining marks, and leaves signs and
// apostrophes out.
const MatchCase MatchCases[] = {
    // Arabic: marks, tatweel and the letter forms.
    {"ArabicWithoutMarksFindsFullMarks", AsReferences("قَالَ رَسُولُ اللَّهِ صَلَّى اللَّهُ عَلَيْهِ وَسَلَّمَ"), "قال رسول الله",
     true},
    {"ArabicTypedMarksAreDropped", AsReferences("قال رسول الله"), "قَالَ رَسُولُ", true},
    {"ArabicAlefWithHamzaAndTaMarbuta", AsReferences("عَنْ أَبِي هُرَيْرَةَ"), "ابي هريره", true},
    {"ArabicAlefBelowAndMaksura", AsReferences("إِلَى الْمَسْجِدِ"), "الي المسجد", true},
    {"ArabicMaddaAndWasla", AsReferences("آمَنَ بِٱللَّهِ"), "امن بالله", true},
    {"ArabicTypedFormsFindPlainLetters", AsReferences("الي ابي"), "إلى أبي", true},
    {"ArabicTatweel", AsReferences("مُحَـــمَّد"), "محمد", true},
    {"ArabicSuperscriptAlefAndTanween", AsReferences("هٰذَا كِتَابٌ"), "هذا كتاب", true},
    {"ArabicHexReferences", "&#x62D;&#x64E;&#x62F;&#x650;&#x64A;&#x62B;", "حديث", true},
    {"ArabicDigitsAndPunctuationAsImported", "&#1602;&#1575;&#1604; 12, &#1606;&#1593;&#1605;?",
     "قال ١٢، نعم؟", true},
    {"ArabicAlefIsNotLam", AsReferences("قَالَ"), "قلل", false},
    {"ArabicMissingLetter", AsReferences("رَسُولُ"), "رسل", false},
    {"ArabicTaMarbutaIsNotTa", AsReferences("هُرَيْرَةَ"), "هريرت", false},
    {"ArabicYaIsNotAlef", AsReferences("عَلَى"), "علا", false},
    // Latin: case, marks as references, as Windows-1252 letters and as combining marks, and the signs.
    {"LatinMacronReference", "Ab&#363; Hurayra", "abu hurayra", true},
    {"LatinTypedMarksFindPlain", "Abu Hurayra", "Abū Hurayra", true},
    {"LatinWindows1252Letters", "Caf\xE9 M\xFCller", "CAFE muller", true},
    {"LatinDotBelowUpperCase", "&#7716;AD&#298;TH", "hadith", true},
    {"LatinTypedDotBelow", "hadith", "ḥadīth", true},
    {"LatinCombiningMarks", "Abu&#772; Bakr", "abu bakr", true},
    {"LatinSharpS",
     "Stra\xDF"
     "e",
     "strasse", true},
    {"LatinDotlessI", "&#305;smail", "ismail", true},
    {"LatinAynReferenceAndApostrophe", "Mu&#703;&#257;dh", "Mu'adh", true},
    {"LatinSignLeftOut", "Mu&#703;&#257;dh", "muadh", true},
    {"LatinRightQuoteInWindows1252",
     "Mu\x92"
     "adh",
     "muʿadh", true},
    {"LatinBacktickAndHamza", "Qur`an and Qur&#702;an", "quran and quran", true},
    {"LatinDifferentBaseLetter", "&#7717;ad&#299;th", "kadith", false},
    {"LatinDifferentVowel", "Ab&#363; Bakr", "aba bakr", false},
    {"LatinMissingLetter", "Hurayra", "hurara", false},
    // Entities, references, tags and blanks.
    {"AmpersandEntity", "Khutba &amp; prayer", "Khutba & prayer", true},
    {"LessThanEntity", "if a &lt;b&gt; is", "a <b> is", true},
    {"NoBreakSpaceEntity", "Ab&#363;&nbsp;Bakr", "abu bakr", true},
    {"QuoteAndApostropheReferences", "&quot;Mu&#39;adh&quot;", "\"muadh\"", true},
    {"PlainLessThanIsText", "a < b", "a < b", true},
    {"TypedEntityIsFiveCharacters", "Khutba &amp; prayer", "&amp;", false},
    {"TypedEntityFindsItShown", "write &amp;amp; for it", "&amp;", true},
    {"UnknownEntityIsText", "a &foo; b", "&foo;", true},
    {"AttributeTextNeverMatches", "<div dir=\"rtl\" lang=\"ar\" style=\"x\">text</div>", "rtl", false},
    {"TagNameNeverMatches", "<div dir=\"rtl\">text</div>", "div", false},
    {"MatchRunsAcrossInlineTag", "Khutba <b>&amp; prayer</b>", "khutba & prayer", true},
    {"TagInsideWord", "Ab<b>u</b> Bakr", "abu", true},
    {"LineBreakSeparatesWords", "the end<br>Prayer", "end prayer", true},
    {"LineBreakIsNoJoin", "the end<br>Prayer", "endprayer", false},
    {"BlanksCountAsOne", "Abu  \r\n\t Bakr", "abu   bakr", true},
    {"BlankIsNotLeftOut", "Abu Bakr", "abubakr", false},
    {"BlanksAtEndsOfTypedText", "Abu Bakr", "  bakr ", true},
    {"NothingTypedMatchesNothing", "Abu Bakr", " \t ", false},
    // Several words.
    {"AllWordsInAnyOrder", "Ab&#363; Bakr said to &#703;Umar", "umar abu", true, QueryWords::AllWords},
    {"WholeTextKeepsOrder", "Ab&#363; Bakr said to &#703;Umar", "umar abu", false},
    {"OneWordMissing", "Ab&#363; Bakr said", "abu umar", false, QueryWords::AllWords},
    {"ArabicWords", AsReferences("قَالَ رَسُولُ اللَّهِ"), "الله قال", true, QueryWords::AllWords},
};

void PrintTo(const MatchCase& c, std::ostream* out) {
    *out << c.Name;
}

class ReaderMatching : public testing::TestWithParam<MatchCase> {};

} // namespace

TEST_P(ReaderMatching, MatchesWhatTheReaderSees) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(RecordMatches(c.Stored, c.Typed, c.Words), c.Matches) << c.Stored << " / " << c.Typed;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReaderMatching, testing::ValuesIn(MatchCases),
                         [](const testing::TestParamInfo<MatchCase>& info) { return info.param.Name; });

// The folded record is appended after what the string already holds, lowered to small letters, and
// <br>, a raw LF and "&#10;" become one blank, so no line feed is added.
TEST(ReaderFolding, FoldedRecordsHoldNoLineFeedAndAppend) {
    std::string folded = "x\n";
    FoldStoredText("Line one<br>\nLine&#10;two", folded);
    EXPECT_EQ(folded, "x\nline one line two");
}

namespace {

struct MarkCase {
    const char* Name;
    std::string Stored;
    const char* Typed;
    std::string Marked;
    QueryWords Words = QueryWords::WholeText;
};

// Marks cover whole source characters: references, entities, and marks after the last letter,
// whether combining or Arabic. A tag inside a match splits the mark around it, while a sign before
// the first letter, as in "&#703;Umar", stays outside.
const MarkCase MarkCases[] = {
    {"MarksAfterTheLastLetter", "Ab&#363; Bakr", "abu", "[Ab&#363;] Bakr"},
    {"CombiningMarkAfterTheLastLetter", "Abu&#772; Bakr", "abu", "[Abu&#772;] Bakr"},
    {"ArabicFullMarks", AsReferences("قَالَ رَسُولُ"), "قال",
     "[" + AsReferences("قَالَ") + "] " + AsReferences("رَسُولُ")},
    {"ArabicMarksAfterLastLetter", AsReferences("اللَّهِ"), "لله",
     AsReferences("ا") + "[" + AsReferences("للَّهِ") + "]"},
    {"ArabicMarksInsideMatch", AsReferences("اللَّهِ"), "الل",
     "[" + AsReferences("اللَّ") + "]" + AsReferences("هِ")},
    {"AmpersandEntityWhole", "Khutba &amp; prayer", "&", "Khutba [&amp;] prayer"},
    {"LessThanEntityWhole", "x &lt; y", "x < y", "[x &lt; y]"},
    {"TagBetweenWords", "Khutba <b>&amp; prayer</b>", "khutba & prayer", "[Khutba ]<b>[&amp; prayer]</b>"},
    {"LineTagInsideMatch", "the end<br>Prayer", "end prayer", "the [end]<br>[Prayer]"},
    {"SignInsideMatch", "Mu&#703;&#257;dh", "muadh", "[Mu&#703;&#257;dh]"},
    {"EveryWordEverywhere", "Abu Bakr and &#703;Umar, abu", "umar abu", "[Abu] Bakr and &#703;[Umar], [abu]",
     QueryWords::AllWords},
    {"OverlappingOccurrencesAreOne", "aaa b", "aa", "[aaa] b"},
    {"TouchingOccurrencesAreOne", "abab", "ab", "[abab]"},
    {"NoMatchLeavesTextAsIs", "<p>Abu</p>", "umar", "<p>Abu</p>"},
    {"PartOfTwoLetterFoldCoversTheLetter",
     "Stra\xDF"
     "e",
     "strass", "[Stra\xDF]e"},
};

void PrintTo(const MarkCase& c, std::ostream* out) {
    *out << c.Name;
}

class ReaderHighlight : public testing::TestWithParam<MarkCase> {};

} // namespace

TEST_P(ReaderHighlight, MarksWholeCharactersBetweenTags) {
    const MarkCase& c = GetParam();
    // Opening and closing markers are the strings the caller passes, so "[" and "]" make the
    // marked spans visible.
    EXPECT_EQ(MarkMatches(c.Stored, ReaderQuery(c.Typed, c.Words), "[", "]"), c.Marked);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReaderHighlight, testing::ValuesIn(MarkCases),
                         [](const testing::TestParamInfo<MarkCase>& info) { return info.param.Name; });

// Ranges are half-open byte offsets in the stored text, in order: "<b>" takes bytes 0 to 2, so the
// first "Ab&#363;" is {3, 11}, and after " Bakr &amp; " the second is {27, 35}.
TEST(ReaderHighlightRanges, AreByteRangesOfTheRecordInOrder) {
    const std::string stored = "<b>Ab&#363;</b> Bakr &amp; Ab&#363;";
    EXPECT_EQ(FindMatchRanges(stored, ReaderQuery("abu", QueryWords::WholeText)),
              (std::vector<SourceRange>{{3, 11}, {27, 35}}));
    // An empty query gives no ranges.
    EXPECT_TRUE(FindMatchRanges(stored, ReaderQuery("", QueryWords::AllWords)).empty());
}

TEST(ReaderHighlightRanges, MarkupIsTheCallers) {
    EXPECT_EQ(MarkMatches("Ab&#363; Bakr", ReaderQuery("abu", QueryWords::WholeText),
                          "<b><font color=\"red\">", "</b></font>"),
              "<b><font color=\"red\">Ab&#363;</b></font> Bakr");
    // With empty markers, MarkRanges returns the text unchanged even when ranges are given.
    EXPECT_EQ(MarkRanges("Ab&#363; Bakr", {{0, 2}, {9, 13}}, "", ""), "Ab&#363; Bakr");
}
