// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TitleTables.h"
#include "data/BookTitles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mirtovan;

namespace {

// An independent copy of every table, as paragraphs with the entries separated by " ; ".
// Shahi Bukhari (93):
constexpr const char* BukhariTitlesParagraph =
    "1. Revelation ; 2. Belief ; 3. Knowledge ; 4. Ablutions (Wudu') ; 5. Bathing (Ghusl) ; 6. Menstrual "
    "Periods ; 7. Rubbing Hands And Feet With Dust (Tayammum) ; 8. Prayers (Salat) ; 9. Virtues Of The "
    "Prayer Hall (Sutra Of The Musalla) ; 10. Times Of The Prayers ; 11. Call To Prayers (Adhaan) ; 12. "
    "Characteristics Of Prayer ; 13. Friday Prayer ; 14. Fear Prayer ; 15. The Two Festivals (Eids) ; 16. "
    "Witr Prayer ; 17. Invoking Allah For Rain (Istisqaa) ; 18. Eclipses ; 19. Prostration During Recital "
    "Of Qur'an ; 20. Shortening The Prayers (At-Taqseer) ; 21. Prayer At Night (Tahajjud) ; 22. Actions "
    "While Praying ; 23. Funerals (Al-Janaa'iz) ; 24. Obligatory Charity Tax (Zakat) ; 25. Obligatory "
    "Charity Tax After Ramadaan (Zakat ul Fitr) ; 26. Pilgrimmage (Hajj) ; 27. Minor Pilgrammage (Umra) ; "
    "28. Pilgrims Prevented From Completing The Pilgrimmage ; 29. Penalty Of Hunting While On Pilgrimmage "
    "; 30. Virtues Of Madinah ; 31. Fasting ; 32. Praying At Night In Ramadaan (Taraweeh) ; 33. Retiring "
    "To A Mosque For Remembrance Of Allah (I'tikaf) ; 34. Sales And Trade ; 35. Sales In Which A Price Is "
    "Paid For Goods To Be Delivered Later (As-Salam) ; 36. Hiring ; 37. Transferance Of A Debt From One "
    "Person To Another (Al-Hawaala) ; 38. Representation, Authorization, Business By Proxy ; 39. "
    "Agriculture ; 40. Distribution Of Water ; 41. Loans, Payment Of Loans, Freezing Of Property, "
    "Bankruptcy ; 42. Lost Things Picked Up By Someone (Luqaata) ; 43. Oppressions ; 44. Partnership ; "
    "45. Mortgaging ; 46. Manumission Of Slaves ; 47. Gifts ; 48. Witnesses ; 49. Peacemaking ; 50. "
    "Conditions ; 51. Wills And Testaments (Wasaayaa) ; 52. Fighting For The Cause Of Allah (Jihaad) ; "
    "53. One-fifth Of Booty To The Cause Of Allah (Khumus) ; 54. Beginning Of Creation ; 55. Prophets ; "
    "56. Virtues And Merits Of The Prophet (pbuh) And His Companions ; 57. Companions Of The Prophet ; "
    "58. Merits Of The Helpers In Madinah (Ansaar) ; 59. Military Expeditions Led By The Prophet (pbuh) "
    "(Al-Maghaazi) ; 60. Prophetic Commentary On The Qur'an (Tafseer Of The Prophet (pbuh)) ; 61. Virtues "
    "Of The Qur'an ; 62. Wedlock, Marriage (Nikaah) ; 63. Divorce ; 64. Supporting The Family ; 65. Food, "
    "Meals ; 66. Sacrifice On Occasion Of Birth (`Aqiqa) ; 67. Hunting, Slaughtering ; 68. Al-Adha "
    "Festival Sacrifice (Adaahi) ; 69. Drinks ; 70. Patients ; 71. Medicine ; 72. Dress ; 73. Good "
    "Manners And Form (Al-Adab) ; 74. Asking Permission ; 75. Invocations ; 76. To Make The Heart Tender "
    "(Ar-Riqaq) ; 77. Divine Will (Al-Qadar) ; 78. Oaths And Vows ; 79. Expiation For Unfulfilled Oaths ; "
    "80. Laws Of Inheritance (Al-Faraa'id) ; 81. Limits And Punishments Set By Allah (Hudood) ; 82. "
    "Punishment Of Disbelievers At War With Allah And His Apostle ; 83. Blood Money (Ad-Diyat) ; 84. "
    "Dealing With Apostates ; 85. Saying Something Under Compulsion (Ikraah) ; 86. Tricks ; 87. "
    "Interpretation Of Dreams ; 88. Afflictions And The End Of The World ; 89. Judgments (Ahkaam) ; 90. "
    "Wishes ; 91. Accepting Information Given By A Truthful Person ; 92. Holding Fast To The Qur'an and "
    "Sunnah ; 93. Oneness, Uniqueness Of Allah (Tawheed)";

// Shahi Muslim (43):
constexpr const char* MuslimTitlesParagraph =
    "1. Faith ; 2. Purification ; 3. Menstruation ; 4. Prayer ; 5. Zakat ; 6. Fasting ; 7. Pilgrimage ; "
    "8. Marriage ; 9. Divorce ; 10. Business Transactions ; 11. The Rules Of Inheritance ; 12. Gifts ; "
    "13. Bequests ; 14. Vows ; 15. Oath ; 16. The Oath, Establishing Responsibilities Of Murders, "
    "Fighting, Requital.. ; 17. Punishments Prescribed By Islam ; 18. Judicial Decisions ; 19. Jihad And "
    "Expedition ; 20. On Government ; 21. Games And Animals Which May Be Slaughtered ; 22. Sacrifices ; "
    "23. Drinks ; 24. Clothes And Decoration ; 25. On General Behavior ; 26. On Salutations And Greetings "
    "; 27. Concerning The Use Of Correct Words ; 28. Poetry ; 29. Vision ; 30. The Excellent Qualities Of "
    "The Holy Prophet (pbuh) And His Companions ; 31. The Merits Of The Companions (pbut) Of The Holy "
    "Prophet (pbuh) ; 32. Virtue, Good Manners And Joining Of The Ties Of Relationship ; 33. Destiny ; "
    "34. Knowledge ; 35. The Remembrance Of Allah, Supplication, Repentance And Seeking Forgiveness ; 36. "
    "Heart Melting Traditions ; 37. Repentance And Exhortation Of Repentance ; 38. The Charateristics Of "
    "The Hypocrites And Command Concerning Them ; 39. Giving Description Of The Day Of Judgement, "
    "Paradise And Hell ; 40. Paradise, Its Description, Its Bounties And Its Intimates ; 41. Turmoil And "
    "Portents Of The Last Hour ; 42. Piety And Softening Of Hearts ; 43. Commentary";

// Maliks Muwatta (61):
constexpr const char* MuwattaTitlesParagraph =
    "1. The Times of Prayer ; 2. Purity ; 3. Prayer ; 4. Forgetfulness In Prayer ; 5. Jumu'a ; 6. Prayer "
    "In Ramadan ; 7. Tahajjud ; 8. Prayer In Congregation ; 9. Shortening The Prayer ; 10. The Two 'Ids ; "
    "11. The Fear Prayer ; 12. The Eclipse Prayer ; 13. Asking For Rain ; 14. The Qibla ; 15. The Qur'an "
    "; 16. Burials ; 17. Zakat ; 18. Fasting ; 19. I'tikaf In Ramadan ; 20. Hajj ; 21. Jihad ; 22. Vows "
    "And Oaths ; 23. Sacrificial Animals ; 24. Slaughtering Animals ; 25. Game ; 26. The 'Aqiqa ; 27. "
    "Fara'id ; 28. Marriage ; 29. Divorce ; 30. Suckling ; 31. Business Transactions ; 32. Qirad ; 33. "
    "Sharecropping ; 34. Renting Land ; 35. Pre-emption In Property ; 36. Judgements ; 37. Wills And "
    "Testaments ; 38. Setting Free And Wala' ; 39. The Mukatab ; 40. Hudud ; 41. The Mudabbar ; 42. "
    "Drinks ; 43. Blood-Money ; 44. The Oath Of Qasama ; 45. Madina ; 46. The Decree ; 47. Good Character "
    "; 48. Dress ; 49. The Description of the Prophet (pbuh) ; 50. The Evil Eye ; 51. Hair ; 52. Visions "
    "; 53. Greetings ; 54. General Subjects ; 55. The Oath Of Allegiance ; 56. Speech ; 57. Jahannam ; "
    "58. Sadaqa ; 59. Knowledge ; 60. The Supplication Of The Unjustly Wronged ; 61. The Names Of The "
    "Prophet (pbuh)";

// Abu Dawud (36):
constexpr const char* DawudTitlesParagraph =
    "1. Purification ; 2. Prayer ; 3. Zakat ; 4. The Rites of Hajj ; 5. Marriage ; 6. Divorce ; 7. "
    "Fasting ; 8. Jihad ; 9. Sacrifice ; 10. Game ; 11. Wills ; 12. Shares of Inheritance ; 13. Tribute, "
    "Spoils, and Rulership ; 14. Funerals ; 15. Oaths and Vows ; 16. Commercial Transactions ; 17. Wages "
    "; 18. The Office of the Judge ; 19. Knowledge ; 20. Drinks ; 21. Food ; 22. Medicine ; 23. "
    "Divination and Omens ; 24. Book of Emancipation of Slaves ; 25. Dialects and Readings of the Qur'an "
    "; 26. Hot Baths ; 27. Clothing ; 28. Combing the Hair ; 29. Signet-Rings ; 30. Trials and Fierce "
    "Battles ; 31. The Promised Deliverer ; 32. Battles ; 33. Prescribed Punishments ; 34. Types of "
    "Blood-Wit ; 35. Model Behavior of the Prophet ; 36. General Behavior";

// Shamaa-il Tirmidhi, full titles (55):
constexpr const char* ShamaailTitlesParagraph =
    "1. The Noble Features Of Rasulullah ; 2. Seal Of Nubuwwah (Prophethood) Of Rasulullah ; 3. The "
    "Mubaarak Hair Of Rasulullah ; 4. The Combing Of The Hair Of Rasulullah ; 5. Appearing Of The White "
    "Hair Of Rasulullah ; 6. Rasulullah Using A Dye ; 7. The Kuhl Of Rasulullah ; 8. The Dressing Of "
    "Rasulullah ; 9. The Khuff (Leather Socks) Of Rasulullah ; 10. The Shoes Of Rasulullah ; 11. The "
    "Mubaarak Ring Of Rasulullah ; 12. Stating That Rasulullah Wore The Ring On His Right Hand ; 13. The "
    "Sword Of Rasulullah ; 14. The Armor Of Rasulullah ; 15. The Helmet Of Rasulullah ; 16. The Turban Of "
    "Rasulullah ; 17. The Lungi Of Rasulullah ; 18. The Walking Of Rasulullah ; 19. The Qinaa Of "
    "Rasulullah ; 20. The Sitting Of Rasulullah ; 21. The Pillow Of Rasulullah ; 22. Rasulullah Leaning "
    "On Something Other Than A Pillow ; 23. Description Of The Eating Of Rasulullah ; 24. The Bread Of "
    "Rasulullah ; 25. Description Of The Curry Of Rasulullah ; 26. Rasulullah Performing Wudu At The Time "
    "Of Eating ; 27. The Words That Of Rasulullah Said Before And After Eating ; 28. The Cup Of "
    "Rasulullah ; 29. The Fruits Eaten By Rasulullah ; 30. Description Of The Things Rasulullah Drank ; "
    "31. Hadith Describing The Manner Rasulullah Drank ; 32. Rasulullah Using 'Itr ; 33. The Speech Of "
    "Rasulullah ; 34. The Laughing Of Rasulullah ; 35. Description Of The Joking Of Rasulullah ; 36. "
    "Description Of The Saying Of Rasulullah On Poetry ; 37. Story Telling Of Rasulullah At Night ; 38. "
    "The Sleeping Of Rasulullah ; 39. Worship And Devotion Of Rasulullah ; 40. Salaatut Duha (Chaast "
    "Prayers) ; 41. Sayyidina Rasulullah Performing Nawaafil At Home ; 42. The Fasting Of Sayyidina "
    "Rasulullah ; 43. The Recital Of Sayyidina Rasulullah ; 44. The Weeping Of Sayyidina Rasulullah ; 45. "
    "Narrations Of The Bed Of Sayyidina Rasulullah ; 46. The Humbleness Of Sayyidina Rasulullah ; 47. "
    "Noble Character And Habits Of Sayyidina Rasulullah ; 48. Modesty Of Sayyidina Rasulullah ; 49. "
    "Hajaamah (Cupping-Cautering) Of Sayyidina Rasulullah ; 50. The Living Of Sayyidina Rasulullah ; 51. "
    "The Names Of Sayyidina Rasulullah ; 52. The Noble Age Of Sayyidina Rasulullah ; 53. The Death Of "
    "Sayyidina Rasulullah ; 54. The Legacy Of Sayyidina Rasulullah ; 55. The Seeing Of Sayyidina "
    "Rasulullah In A Dream";

// Shamaa-il Tirmidhi, short titles (55):
constexpr const char* ShamaailShortTitlesParagraph =
    "1. The Noble Features ; 2. Seal Of Nubuwwah ; 3. The Mubaarak Hair ; 4. The Combing Of The Hair ; 5. "
    "Appearing Of The White Hair ; 6. Using A Dye ; 7. The Kuhl ; 8. The Dressing ; 9. The Khuff ; 10. "
    "The Shoes ; 11. The Mubaarak Ring ; 12. Stating That Rasulullah Wore The Ring On His Right Hand ; "
    "13. The Sword ; 14. The Armor ; 15. The Helmet ; 16. The Turban ; 17. The Lungi ; 18. The Walking ; "
    "19. The Qinaa ; 20. The Sitting ; 21. The Pillow ; 22. Rasulullah Leaning On Something Other Than A "
    "Pillow ; 23. Description Of The Eating ; 24. The Bread ; 25. Description Of The Curry Of Rasulullah "
    "; 26. Performing Wudu At The Time Of Eating ; 27. The Words That Of Rasulullah Said Before And After "
    "Eating ; 28. The Cup ; 29. The Fruits Eaten ; 30. Description Of The Things Rasulullah Drank ; 31. "
    "Hadith Describing The Manner Rasulullah Drank ; 32. Using 'Itr ; 33. The Speech ; 34. The Laughing ; "
    "35. The Joking Of Rasulullah ; 36. The Saying Of Rasulullah ; 37. Story Telling ; 38. The Sleeping ; "
    "39. Worship And Devotion ; 40. Salaatut Duha (Chaast Prayers) ; 41. Performing Nawaafil At Home ; "
    "42. The Fasting ; 43. The Recital ; 44. The Weeping ; 45. The Bed ; 46. The Humbleness ; 47. Noble "
    "Character And Habits ; 48. Modesty ; 49. Hajaamah ; 50. The Living ; 51. The Names ; 52. The Noble "
    "Age ; 53. The Death ; 54. The Legacy ; 55. The Seeing Of Sayyidina Rasulullah";

// Fiqh-us-Sunnah (79):
constexpr const char* FiqhTitlesParagraph =
    "1. Purification ; 2. Ablution (Wudu') ; 3. Ghusl, The Complete Ablution ; 4. Tayammum, The Dry "
    "Ablution ; 5. Menstruation ; 6. Prayer ; 7. Azhan, Call To Prayer ; 8. Prerequisites Of The Prayer ; "
    "9. Obligatory Acts Of Prayer ; 10. Sunnah Acts Of Prayer ; 11. Supererogatory Prayers ; 12. "
    "Nonstressed Sunnah Prayers (As-Sunan Ghair Al-Mu'akkadah) ; 13. The Witr Prayer ; 14. The Late Night "
    "Prayer, Tahajjud (Qiyam Al-Layil) ; 15. The Special Prayers During The Month Of Ramadan (Tarawih) ; "
    "16. The Duha Prayer ; 17. Salatul Istikharah ; 18. Salatul Tasbih ; 19. Salatul Hajah, The Prayer "
    "For Need ; 20. Salatul Taubah, The Prayer Of Penitence ; 21. Salatul Kasuf, Prayer Of The Solar And "
    "Lunar Eclipse ; 22. Salatul Istisqa, Prayer For Rain ; 23. The Prostration During The Qur'anic "
    "Recitation ; 24. The Prostration Of Thankfulness (Sajdat ush-Shukr) ; 25. Prostrations Of "
    "Forgetfulness During The Prayer ; 26. Congregational Prayer ; 27. The Mosques ; 28. Places Where "
    "Offering Prayer Is Prohibited ; 29. The Sutrah Or Partition In Front Of One Who Is Praying ; 30. "
    "What Is Allowed During The Prayer ; 31. Actions Which Are Disliked During The Prayer ; 32. Actions "
    "Which Invalidate The Salah ; 33. Making (Qada') For Missed Salah ; 34. The Prayer Of A Person Who Is "
    "Ill (Salatul Marid) ; 35. The Prayer During Times Of Fear Or Danger (Salatul Khauf) ; 36. The Prayer "
    "Of A Traveler ; 37. Combining Two Prayers ; 38. Salatul Jumu'ah (The Friday Prayer) ; 39. Id Prayers "
    "(Salatul 'Idain) ; 40. Zakah In Islamic Jurisprudence ; 41. Monetary Holdings Subject To Zakah ; 42. "
    "Zakah On Plants And Fruit ; 43. Zakah On Animals ; 44. Zakah On Buried Treasure And Precious "
    "Minerals ; 45. Zakah On Wealth Extracted From The Sea ; 46. The Recipients Of Zakah ; 47. Zakat "
    "ul-Fitr ; 48. Zakat ut-Tatawwu or Voluntary Sadaqah ; 49. Fasting (As-Siyam) ; 50. The Fast Of "
    "Ramadan ; 51. The Forbidden Days To Fast ; 52. Voluntary Fasts ; 53. The Manners Of Fasting ; 54. "
    "Acts That Are Permissible During The Fast ; 55. Actions That Void The Fast ; 56. Making Up Missed "
    "Days Of Ramadan ; 57. Night Of Qadr ; 58. I'tikaf Or Seclusion In The Mosque ; 59. Sickness, "
    "Expiation Of Sins ; 60. Contemplation Of Death And Preparation For It By Good Deeds ; 61. Al-Kafan "
    "(The Shroud) ; 62. Funeral Prayers (Salatul Janazah) ; 63. Burial ; 64. Azh-Zhikr (Remembrance Of "
    "Allah) ; 65. Supplications ; 66. Pilgrimage : A General Definition, Its Excellence And Prerequisites "
    "; 67. The Ability To Perform Hajj - What Does It Imply? ; 68. The Hajj Of The Prophet (Peace Be Upon "
    "Him) ; 69. Mawaquit : Fixed Times And Places For Ihram ; 70. Ihram ; 71. Talbiyah ; 72. What Is "
    "Permitted To A Muhrim ; 73. Restrictions Of Ihram ; 74. Killing A Game In The State Of Ihram ; 75. "
    "Sacred Precincts Of Makkah And Madinah (Haram Makkah Wa Madinah) ; 76. Tawaf Or Circumambulation "
    "Around Ka'bah ; 77. Sa'i Between Safa And Marwah ; 78. Staying at Mina and Arafat ; 79. Umrah";

// Extras (3):
constexpr const char* ExtrasTitlesParagraph =
    "1. Hadith Qudsi ; 2. An Nawawi's Forty Hadith ; 3. Authentic Supplications of the Prophet";
// Splits a paragraph at each exact three-character separator " ; " and returns the entries in
// order, untrimmed. "1. A ; 2. B" gives "1. A" and "2. B". A paragraph without the separator gives
// one entry, and an empty paragraph gives one empty string.
std::vector<std::string> SplitParagraph(std::string_view paragraph) {
    // The entries are owned strings because the view is cut down as the loop runs.
    std::vector<std::string> entries;
    // Each search starts at the front of what is left of the view, because remove_prefix has
    // already dropped everything consumed. A title with " : " (Fiqh entry 66) or a semicolon
    // without spaces on both sides is never split, since only " ; " matches.
    for (std::size_t at = paragraph.find(" ; "); at != std::string_view::npos; at = paragraph.find(" ; ")) {
        // substr(0, at) is the entry before the separator, copied into the vector.
        entries.emplace_back(paragraph.substr(0, at));
        // Skips the entry and the three separator characters. For "1. A ; 2. B", at is 4, so 7
        // characters go and "2. B" is left.
        paragraph.remove_prefix(at + 3);
    }
    // The text after the last separator is always appended as the final entry, so a paragraph with
    // k separators yields k + 1 entries.
    entries.emplace_back(paragraph);
    // The vector is returned by value; the paragraph literals outlive nothing here because the
    // entries were copied.
    return entries;
}

// Checks a title table against its paragraph, entry by entry. Name labels every failure so the
// collection can be told apart.
void ExpectTableEquals(std::span<const std::string_view> table, const char* paragraph,
                       std::string_view name) {
    // The expected entries come from the independent paragraph, not from any code under test.
    const std::vector<std::string> expected = SplitParagraph(paragraph);
    // ASSERT_EQ in a void helper returns from the helper only. A size mismatch therefore stops the
    // loop below from indexing past the shorter side, while the calling test moves on to the next
    // collection.
    ASSERT_EQ(table.size(), expected.size()) << name;
    // The index i is zero-based, one less than the number printed at the start of that entry.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(table[i], expected[i]) << name << " entry " << i;
}

} // namespace

// For each collection, this checks the full title table against its paragraph and the table size
// against BookCount. It also checks that BookTitle returns the same entry as indexing the table.
TEST(TitleTables, EveryEntryIsExactlyAsListed) {
    // The order must follow the collection ids, because paragraphs[id - 1] is read for ids First
    // through Last. Seven paragraphs match the seven ids the loop visits. The short Shamaa-il
    // paragraph is checked apart from this list.
    const char* paragraphs[] = {BukhariTitlesParagraph, MuslimTitlesParagraph,   MuwattaTitlesParagraph,
                                DawudTitlesParagraph,   ShamaailTitlesParagraph, FiqhTitlesParagraph,
                                ExtrasTitlesParagraph};
    // The loop visits each id from FirstCollectionId through LastCollectionId, inclusive.
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id) {
        // PlainName only labels failures of the checks below.
        const auto name = FindCollection(id)->PlainName;
        // FullTitleTable gives a span of string_view that ExpectTableEquals walks directly.
        ExpectTableEquals(FullTitleTable(id), paragraphs[id - 1], name);
        // BookCount in the collection record and the table length must agree, so code that sizes
        // by BookCount reads only real entries.
        EXPECT_EQ(FullTitleTable(id).size(), static_cast<std::size_t>(FindCollection(id)->BookCount)) << name;
        // BookTitle takes a zero-based index, so index 0 yields the entry numbered "1." and
        // BookCount - 1 yields the last.
        for (int index = 0; index < FindCollection(id)->BookCount; ++index)
            EXPECT_EQ(BookTitle(id, index), FullTitleTable(id)[static_cast<std::size_t>(index)]);
    }
    // The short Shamaa-il chapter titles form a separate table with no collection id. It is
    // compared in the same way against its own 55 entries.
    ExpectTableEquals(ShortChapterTitleTable(), ShamaailShortTitlesParagraph, "short chapter titles");
    // For an id with no collection, such as NoCollectionId or 8, FullTitleTable gives an empty
    // span rather than failing.
    EXPECT_TRUE(FullTitleTable(NoCollectionId).empty());
    EXPECT_TRUE(FullTitleTable(8).empty());
}

// These spot checks target entries whose punctuation is easy to mistype, plus the last entries of
// two tables, so a cut or shifted table shows up even where the paragraphs might agree with it.
TEST(TitleTables, EntriesThatAreEasyToGetWrong) {
    // The literal is split after \x60 (a backtick) because A is a hex digit, and "\x60A" would be
    // read as one hex escape.
    EXPECT_EQ(BookTitle(ShahiBukhari, 65), "66. Sacrifice On Occasion Of Birth (\x60"
                                           "Aqiqa)");
    // This entry contains commas and ends in two periods, which must survive exactly.
    EXPECT_EQ(BookTitle(ShahiMuslim, 15),
              "16. The Oath, Establishing Responsibilities Of Murders, Fighting, Requital..");
    // Index 92 is the last of Bukhari's 93 entries.
    EXPECT_EQ(BookTitle(ShahiBukhari, 92), "93. Oneness, Uniqueness Of Allah (Tawheed)");
    // Index 2 is the last of the three Extras entries.
    EXPECT_EQ(BookTitle(Extras, 2), "3. Authentic Supplications of the Prophet");
}
