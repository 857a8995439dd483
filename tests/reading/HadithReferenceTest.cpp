// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/HadithReference.h"

#include "data/TextRoutines.h"
#include "platform/ResourceDllWriter.h"
#include "support/MessageRecorder.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

using namespace mirtovan;
using namespace mirtovan::testing;

// The result is "BBB|BBB : NNN". The book is padded to three digits. The number is padded to three
// digits for Bukhari, Muwatta, Shamaail and Extras, to four for Muslim and Dawud, and kept as
// typed for Fiqh; a non-number or a longer number stays as it is. The separator is looked for in
// the order ':', ',' then the first blank, and both parts are trimmed. An empty number gives
// "book|?" with the book unpadded. A missing, zero, negative or non-number book, or one above the
// collection's last book (ShahiBukhari accepts 93 but not 94), gives "".
TEST(HadithReference, ParseReference) {
    struct Case {
        CollectionId collection;
        const char* typed;
        const char* reference;
    } cases[] = {
        {ShahiBukhari, "3:77", "003|003 : 077"},
        {ShahiBukhari, "3,77", "003|003 : 077"},
        {ShahiBukhari, "3 77", "003|003 : 077"},
        {ShahiBukhari, "03:077", "003|003 : 077"},
        {ShahiBukhari, "3 : 77", "003|003 : 077"},
        {ShahiBukhari, "93:1", "093|093 : 001"},
        {ShahiBukhari, "3:1234", "003|003 : 1234"},
        {ShahiBukhari, "3:abc", "003|003 : abc"},
        {ShahiBukhari, "3,7 7", "003|003 : 7 7"}, // the comma wins, the blank stays in the number
        {ShahiBukhari, "3:", "3|?"},
        {ShahiBukhari, "03 ", "3|?"},
        {ShahiBukhari, "3", ""},
        {ShahiBukhari, "94:1", ""},
        {ShahiBukhari, "0:1", ""},
        {ShahiBukhari, "-1:1", ""},
        {ShahiBukhari, " 3", ""}, // the blank separates an empty book
        {ShahiBukhari, "a:1", ""},
        {ShahiBukhari, "", ""},
        {ShahiMuslim, "42:7088", "042|042 : 7088"},
        {ShahiMuslim, "42:88", "042|042 : 0088"},
        {ShahiMuslim, "43:1", "043|043 : 0001"},
        {ShahiMuslim, "44:1", ""},
        {MaliksMuwatta, "52:6", "052|052 : 006"},
        {MaliksMuwatta, "62:6", ""},
        {AbuDawud, "36:5106", "036|036 : 5106"},
        {AbuDawud, "36:51", "036|036 : 0051"},
        {AbuDawud, "37:1", ""},
        {ShamaailTirmidhi, "12:95", "012|012 : 095"},
        {ShamaailTirmidhi, "56:1", ""},
        {FiqhUsSunnah, "75:5.066", "075|075 : 5.066"},
        {FiqhUsSunnah, "75:05", "075|075 : 05"}, // kept as typed, even when numeric
        {FiqhUsSunnah, "80:1", ""},
        {Extras, "3:116", "003|003 : 116"},
        {Extras, "1,5", "001|001 : 005"},
        {Extras, "4:1", ""},
        {NoCollectionId, "500:07", "500|500 : 7"}, // no upper bound and no padding of the number
        {NoCollectionId, "5:x", "005|005 : x"},
        {NoCollectionId, "0:1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseReference(c.collection, c.typed), c.reference)
            << "collection " << c.collection << " typed \"" << c.typed << "\"";
}

namespace {

// One book page per collection, with the records the keys of each collection are formed from.
class FindHadithTest : public ::testing::Test {
protected:
    // Each collection gets one RT_HTML page named by a prefix and the book number, such as "sb3"
    // for ShahiBukhari book 3, with its records separated by CR LF. Field 2 of the Extras records
    // ("", "A", "AS") matches what ComposeMailText reads for those records.
    void SetUp() override {
        const std::string dll = BuildResourceDll({
            {"sb3", RT_HTML,
             "01|003|076|Ali|First\r\n01|003|077|Umar|<p>Second</p>\r\n01|003|abc|Zaid|Odd\r\n"},
            {"m42", RT_HTML, "042|12|7088|Muslim text"},
            {"mm52", RT_HTML, "052|40|006|Muwatta text"},
            {"ad36", RT_HTML, "036|215|5106|Abu|Dawud text"},
            {"st12", RT_HTML, "012|095|4|Shamaail text"},
            {"fs75", RT_HTML, "5|075|5.066|Title|Fiqh text"},
            {"ex1", RT_HTML, "001||010|Abu Hurayrah|Narrated text"},
            {"ex2", RT_HTML, "002|A|020|Ibn Abbas|Authority text"},
            {"ex3", RT_HTML, "003|AS|116|Unused|Supplication text\r\n003|AS|116|Later|Second match"},
        });
        // A handle of 0 means the module did not load, and ASSERT stops the test before any lookup
        // uses it.
        Module = LoadResourceModule(Folder.Write("Plugin32.dll", dll));
        ASSERT_NE(Module, 0u);
    }
    // TearDown runs before the members are destroyed, so the module is freed before Folder removes
    // its files.
    void TearDown() override { FreeResourceModule(Module); }

    TemporaryDirectory Folder;
    ModuleHandle Module = 0;
    MessageRecorder Messages;
};

} // namespace

TEST_F(FindHadithTest, TypedReferencesOfEveryCollection) {
    struct Case {
        CollectionId collection;
        const char* typed;
        bool found;
    } cases[] = {
        {ShahiBukhari, "3:77", true},
        {ShahiBukhari, "3:076", true},
        {ShahiBukhari, "3:abc", true},
        {ShahiBukhari, "3:ABC", false},
        {ShahiBukhari, "3:78", false},
        {ShahiBukhari, "2:1", false},
        {ShahiBukhari, "3:", false},
        {ShahiMuslim, "42:7088", true},
        {ShahiMuslim, "42:88", false},
        {MaliksMuwatta, "52:6", true},
        {AbuDawud, "36:5106", true},
        {ShamaailTirmidhi, "12:95", true},
        {ShamaailTirmidhi, "12:4", false},
        {FiqhUsSunnah, "75:5.066", true},
        {FiqhUsSunnah, "75:5.66", false},
        {Extras, "1:10", true},
        {Extras, "2:20", true},
        {Extras, "3:116", true},
    };
    for (const auto& c : cases) {
        // ParseReference gives "book|key", and field 2 of it is the key, such as "003 : 077", that
        // FindHadith matches.
        const std::string reference = ParseReference(c.collection, c.typed);
        // A record is found only when its page exists and its key matches exactly. "3:076" pads to
        // match "076", but "3:ABC" does not match "abc". Muslim "42:88" pads to "0088", which is
        // not "7088". Shamaail keys come from field 2, so "12:4" misses, and "5.66" is not
        // "5.066".
        EXPECT_EQ(FindHadith(Module, c.collection, ExtractField(reference, '|', 2)), c.found)
            << "collection " << c.collection << " typed " << c.typed;
    }
    // "2:1" asks for a page, sb2, that does not exist.
    EXPECT_TRUE(Messages.Take().empty()); // a missing page is refused silently
}

TEST_F(FindHadithTest, NoDatabaseOrNoCollectionFindsNothing) {
    // No module, no collection, an id outside the range, and the "?" key that an empty number
    // parses to all return false.
    EXPECT_FALSE(FindHadith(0, ShahiBukhari, "003 : 077"));
    EXPECT_FALSE(FindHadith(Module, NoCollectionId, "003 : 077"));
    EXPECT_FALSE(FindHadith(Module, 8, "003 : 077"));
    EXPECT_FALSE(FindHadith(Module, ShahiBukhari, "?"));
}

TEST_F(FindHadithTest, MailTextsOfEveryCollectionAndEveryExtrasKind) {
    struct Case {
        CollectionId collection;
        const char* key;
        const char* mailText;
    } cases[] = {
        {ShahiBukhari, "003 : 077",
         "Hadith from Shahi Bukhari.|Vol 1, Book 3. Knowledge. Hadith 077.|Narrated By Umar : <p>Second</p>"},
        {ShahiMuslim, "042 : 7088",
         "Hadith from Shahi Muslim.|Book 42. Piety And Softening Of Hearts. Hadith 7088.|Muslim text"},
        {MaliksMuwatta, "052 : 006",
         "Hadith from Maliks Muwatta.|Book 52. Visions. Hadith 006.|Muwatta text"},
        {AbuDawud, "036 : 5106",
         "Hadith from Abu Dawud.|Book 36. General Behavior. Hadith 5106.|Narrated By Abu : Dawud text"},
        {ShamaailTirmidhi, "012 : 095",
         "Hadith from Shamaa-il Tirmidhi.|Chapter 12. Stating That Rasulullah Wore The Ring On His Right "
         "Hand. "
         "Hadith 4 (095).|Shamaail text"},
        {FiqhUsSunnah, "075 : 5.066",
         "Hadith from Fiqh-us-Sunnah.|Vol 5, Book 75. Sacred Precincts Of Makkah And Madinah (Haram Makkah "
         "Wa "
         "Madinah). Fiqh 5.066.|Fiqh text"},
        {Extras, "001 : 010",
         "Mirtovan : Extras.|Book 1. Hadith Qudsi. Hadith 010.|Narrated By Abu Hurayrah : Narrated text"},
        {Extras, "002 : 020",
         "Mirtovan : Extras.|Book 2. An Nawawi's Forty Hadith. Hadith 020.|The Authority Of Ibn Abbas : "
         "Authority text"},
        {Extras, "003 : 116",
         "Hadith from Extras.|Book 3. Authentic Supplications of the Prophet. Hadith 116.|Supplication text"},
    };
    for (const auto& c : cases) {
        // The text starts out set to "previous" so the test shows that a successful find
        // overwrites it.
        std::string mailText = "previous";
        EXPECT_TRUE(FindHadith(Module, c.collection, c.key, &mailText)) << c.key;
        // The ShahiBukhari volume "01" is shown as "Vol 1". Extras books 1 and 2 use a different
        // subject and narrator prefix from book 3. The ex3 page holds two matching records, and
        // the first one wins.
        EXPECT_EQ(mailText, c.mailText);
    }
}

TEST(HadithReference, MailTextKeepsFieldsThatAreNotNumbersAsStored) {
    // A volume that is not a number stays as stored; a book that is not one has no title.
    EXPECT_EQ(ComposeMailText(ShahiBukhari, "x|y|001|N|T"),
              "Hadith from Shahi Bukhari.|Vol x, Book . Hadith 001.|Narrated By N : T");
    // With no collection the mail text is empty.
    EXPECT_EQ(ComposeMailText(NoCollectionId, "1|2|3|4|5"), "");
}
