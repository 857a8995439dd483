// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ResultTexts.h"
#include "support/RecordBlock.h"

#include "data/LineList.h"
#include "data/RecordLayout.h"
#include "reading/PageComposer.h"

#include <gtest/gtest.h>

using namespace mirtovan;

namespace {

// One record of each collection, with book titles long enough to be cut in the results list.
const std::string Bukhari = "2|035|123|Abu Hurayra|He said: <p>Pray.</p>";
// Each record is split on "|". The Muslim record holds book, chapter, hadith and text, with no
// narrator field. Leading zeros are kept so the cases show which fields are written as read and
// which are read as numbers.
const std::string Muslim = "032|12|0771|Muslim text<br>more";
const std::string Muwatta = "060|40|077|Muwatta text";
const std::string Dawud = "025|215|0771|Abu Dawud narrator|Dawud text";
const std::string Shamaail = "027|021|4|Shamaail text";
// The Fiqh record carries volume, book, a dotted number and a section title before the text. The
// dotted number is printed whole.
const std::string Fiqh = "03|066|1.066|Section title|Fiqh text";
// In Extras the second field picks the narrator wording seen in the goto and mail cases. "AS"
// writes the person alone, "A" puts "The Authority Of" before it, and "N" puts "Narrated By".
const std::string ExtrasAS = "003|AS|005|Person|Supplication text";
const std::string ExtrasA = "001|A|012|Ibn Abbas|Authority text";
const std::string ExtrasN = "002|N|040|Umar|Narrated text";

} // namespace

TEST(ResultTexts, ResultLineOfEveryCollection) {
    // A long book title is cut and ended with "....", while "Hadith Qudsi" fits whole. The book
    // number loses its leading zeros ("035" gives 35), but the hadith field is copied as it stands
    // ("0771"). A book outside the collection's titles, such as 44 for Muslim, loses both title
    // and number.
    struct Case {
        CollectionId id;
        std::string record;
        const char* line;
    } cases[] = {
        {ShahiBukhari, "1|1|1|Name|Text", "Volumn 1. Book 1. Revelation. Hadith 1."},
        {ShahiBukhari, Bukhari, "Volumn 2. Book 35. Sales In Which A.... Hadith 123."},
        {ShahiMuslim, Muslim, "Book 32. Virtue, Good Manners And Jo.... Hadith 0771."},
        {MaliksMuwatta, Muwatta, "Book 60. The Supplication Of The Unjus.... Hadith 077."},
        {AbuDawud, Dawud, "Book 25. Dialects and Readings of the .... Hadith 0771."},
        {ShamaailTirmidhi, Shamaail, "Chapter 27. The Words That Of Ra.... Hadith 4 (021)."},
        {FiqhUsSunnah, Fiqh, "Volumn 03. Book 66. Pilgrimage : A .... Fiqh 1.066."},
        {Extras, ExtrasAS, "Book 3. Authentic Supplications of the Pr.... Hadith 005."},
        {Extras, ExtrasA, "Book 1. Hadith Qudsi. Hadith 012."},
        // A book field that is not a number gives the collection's unknown title.
        {ShahiBukhari, "1|x|1|Name|Text", "Volumn 1. Book Not Known. Hadith 1."},
        {ShamaailTirmidhi, "x|1|7|Text", "Chapter . Hadith 7 (1)."},
        {ShahiMuslim, "44|1|0001|Text", "Book Not Known. Hadith 0001."},
    };
    // The record is streamed into the failure message, so a broken case names itself.
    for (const Case& c : cases)
        EXPECT_EQ(ResultLine(c.id, c.record), c.line) << c.record;
    // Without a collection there is no record layout to read, and the line is empty.
    EXPECT_EQ(ResultLine(NoCollectionId, Bukhari), "");
}

TEST(ResultTexts, GotoTargetOfEveryCollection) {
    // Book is the record's book field read as a number, so "035" gives 35. FindText joins that
    // field unchanged, the hadith field and a heading with " : ", keeping every leading zero.
    struct Case {
        CollectionId id;
        std::string record;
        int book;
        const char* findText;
    } cases[] = {
        {ShahiBukhari, Bukhari, 35, "035 : 123 : Narrated By Abu Hurayra"},
        {ShahiMuslim, Muslim, 32, "032 : 0771 : Chapter 12"},
        {MaliksMuwatta, Muwatta, 60, "060 : 077 : Section 40"},
        {AbuDawud, Dawud, 25, "025 : 0771 : Narrated By Abu Dawud narrator"},
        {ShamaailTirmidhi, Shamaail, 27, "027 : 021 : Hadith 4"},
        {FiqhUsSunnah, Fiqh, 66, "066 : 1.066 : Section title."},
        {Extras, ExtrasAS, 3, "003 : 005 : Person"},
        {Extras, ExtrasA, 1, "001 : 012 : The Authority Of Ibn Abbas"},
        {Extras, ExtrasN, 2, "002 : 040 : Narrated By Umar"},
        {Extras, "002||041|Umar|Other text", 2, "002 : 041 : Narrated By Umar"},
    };
    // The last case has an empty kind field and still gets "Narrated By", like "N".
    for (const Case& c : cases) {
        const auto target = ResultGoto(c.id, c.record);
        ASSERT_TRUE(target) << c.record;
        EXPECT_EQ(target->Book, c.book) << c.record;
        EXPECT_EQ(target->FindText, c.findText) << c.record;
        // Goto lands on the record only if the book page writes exactly this heading above it.
        const std::string block =
            mirtovan::testing::RenderRecordHtml(c.id, false, c.record, "/opt/mirtovan/", IndexPage(), "");
        // ResultGoto and the page composer must agree byte for byte. The heading is searched for
        // inside the "g1" font the composer writes, so changing the wording on either side breaks
        // goto.
        EXPECT_NE(block.find("<font class=\"g1\">" + target->FindText + "</font>"), std::string::npos)
            << c.record;
    }
    // A book field that is not a number gives no target at all.
    EXPECT_FALSE(ResultGoto(ShahiBukhari, "1|x|1|Name|Text"));
    // A leading space is not trimmed, so " 3" is not a number either.
    EXPECT_FALSE(ResultGoto(Extras, " 3|AS|005|Person|Text"));
    // Without a collection there is no target.
    EXPECT_FALSE(ResultGoto(NoCollectionId, Bukhari));
}

TEST(ResultTexts, MailTextOfEveryCollection) {
    // The mail text is subject, heading and text joined by "|". The heading carries the full,
    // uncut title and writes the volume as "Vol 2," where the result line writes "Volumn 2.". The
    // subject names the collection, except that Extras records of kind "A" or "N" use "Mirtovan :
    // Extras.".
    struct Case {
        CollectionId id;
        std::string record;
        const char* mail;
    } cases[] = {
        {ShahiBukhari, Bukhari,
         "Hadith from Shahi Bukhari.|Vol 2, Book 35. Sales In Which A Price Is Paid For Goods To Be "
         "Delivered "
         "Later (As-Salam). Hadith 123.|Narrated By Abu Hurayra : He said: <p>Pray.</p>"},
        {ShahiMuslim, Muslim,
         "Hadith from Shahi Muslim.|Book 32. Virtue, Good Manners And Joining Of The Ties Of Relationship. "
         "Hadith 0771.|Muslim text<br>more"},
        {MaliksMuwatta, Muwatta,
         "Hadith from Maliks Muwatta.|Book 60. The Supplication Of The Unjustly Wronged. Hadith 077.|Muwatta "
         "text"},
        {AbuDawud, Dawud,
         "Hadith from Abu Dawud.|Book 25. Dialects and Readings of the Qur'an. Hadith 0771.|Narrated By Abu "
         "Dawud narrator : Dawud text"},
        {ShamaailTirmidhi, Shamaail,
         "Hadith from Shamaa-il Tirmidhi.|Chapter 27. The Words That Of Rasulullah Said Before And After "
         "Eating. Hadith 4 (021).|Shamaail text"},
        // The volume is written back as a number; the section title is in neither heading nor text.
        {FiqhUsSunnah, Fiqh,
         "Hadith from Fiqh-us-Sunnah.|Vol 3, Book 66. Pilgrimage : A General Definition, Its Excellence And "
         "Prerequisites. Fiqh 1.066.|Fiqh text"},
        {Extras, ExtrasAS,
         "Hadith from Extras.|Book 3. Authentic Supplications of the Prophet. Hadith 005.|Supplication text"},
        {Extras, ExtrasA,
         "Mirtovan : Extras.|Book 1. Hadith Qudsi. Hadith 012.|The Authority Of Ibn Abbas : Authority text"},
        {Extras, ExtrasN,
         "Mirtovan : Extras.|Book 2. An Nawawi's Forty Hadith. Hadith 040.|Narrated By Umar : Narrated text"},
        {ShahiMuslim, "032|12|0771|a|b",
         "Hadith from Shahi Muslim.|Book 32. Virtue, Good Manners And Joining "
         "Of The Ties Of Relationship. Hadith 0771.|a|b"},
    };
    // Markup in the text, such as <p> or <br>, passes into the mail unchanged.
    for (const Case& c : cases)
        EXPECT_EQ(ResultMailText(c.id, c.record), c.mail) << c.record;
    // The mail routine splits into subject, heading line and text; a "|" in the text stays in the text.
    const auto parts = SplitRecord3(ResultMailText(ShahiMuslim, "032|12|0771|a|b"));
    EXPECT_EQ(parts[2], "a|b");
    // Without a collection the mail text is empty.
    EXPECT_EQ(ResultMailText(NoCollectionId, Bukhari), "");
}

TEST(ResultTexts, NumbersOfResultTexts) {
    // TitleIndexOf turns a field made only of digits, with a value of 1 or more, into a zero-based
    // index: "001" gives 0 and "93" gives 92. It gives -1 for zero, an empty field, a leading
    // space, letters or a dot. NumberText drops the leading zeros of such a field and returns any
    // other field unchanged, so "0" stays "0".
    struct Case {
        const char* field;
        int titleIndex;
        const char* number;
    } cases[] = {
        {"1", 0, "1"}, {"001", 0, "1"}, {"93", 92, "93"}, {"0", -1, "0"},
        {"", -1, ""},  {"x", -1, "x"},  {" 1", -1, " 1"}, {"1.5", -1, "1.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TitleIndexOf(c.field), c.titleIndex) << c.field;
        EXPECT_EQ(NumberText(c.field), c.number) << c.field;
    }
}
