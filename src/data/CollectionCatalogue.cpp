/*
 * Holds the catalogue as a constant array of eight rows, row i belonging to CollectionId i, so
 * FindCollection reaches a row by indexing with the id itself once the range is checked. Row 0 is
 * the "none" row, whose book count, field counts and widths are all zero, so a caller without a
 * collection still reads defined names and numbers.
 */
#include "CollectionCatalogue.h"

#include <array>

namespace mirtovan {
namespace {

// Rows must stay in id order, since FindCollection indexes by id, and each brace fills the fields
// in their declaration order, so the ten closing numbers are BookCount, RecordFields, the three
// key fields and the five title widths. For Shahi Bukhari that reads 93 books of 5 fields, key
// fields 2 and 3 with the number padded to 3, and widths 20, 35, 20, 38, 42; Fiqh-us-Sunnah's key
// width 0 keeps numbers as typed.
constexpr std::array<CollectionInfo, 8> Catalogue{{
    {NoCollectionId, "", "Mirtovan.", "Hadith : None Available", "Not Known", "", "", "", "", "", "", "", "",
     IndexPageKind::None, "nopluginpage", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {ShahiBukhari, "Shahi Bukhari", "Mirtovan - Shahi Bukhari", "Hadith : Shahi Bukhari", "Sahih Bukhari.",
     "Mirtovan : Shahi Bukhari.", " (Shahi Bukhari)", "Hadith from Shahi Bukhari.|Vol ", "Book", "Book", "Vol",
     "Bukhari32.dll", "sb", IndexPageKind::None, "bukharipage", "Plugins\\Bukhari", 93, 5, 2, 3, 3, 20, 35, 20,
     38, 42},
    {ShahiMuslim, "Shahi Muslim", "Mirtovan - Shahi Muslim", "Hadith : Shahi Muslim", "Sahih Muslim.",
     "Mirtovan : Shahi Muslim.", " (Shahi Muslim)", "Hadith from Shahi Muslim.|Book ", "Book", "Book", "Book",
     "Muslim32.dll", "m", IndexPageKind::PerBookLines, "muslimpage", "Plugins\\Muslim", 43, 4, 1, 3, 4, 20, 35,
     31, 40, 45},
    {MaliksMuwatta, "Maliks Muwatta", "Mirtovan - Maliks Muwatta", "Hadith : Maliks Muwatta", "Maliks Muwatta.",
     "Mirtovan : Maliks Muwatta.", " (Maliks Muwatta)", "Hadith from Maliks Muwatta.|Book ", "Book", "Book",
     "Book", "Muwatta32.dll", "mm", IndexPageKind::OneLines, "muwattapage", "Plugins\\Muwatta", 61, 4, 1, 3, 3,
     20, 35, 33, 40, 45},
    {AbuDawud, "Abu Dawud", "Mirtovan - Abu Dawud", "Hadith : Abu Dawud", "Abu Dawud.", "Mirtovan : Abu Dawud.",
     " (Abu Dawud)", "Hadith from Abu Dawud.|Book ", "Book", "Book", "Book", "Dawud32.dll", "ad",
     IndexPageKind::OneNamed, "dawudpage", "Plugins\\Dawud", 36, 5, 1, 3, 4, 22, 35, 33, 40, 45},
    {ShamaailTirmidhi, "Shamaa-il Tirmidhi", "Mirtovan - Shamaa-il Tirmidhi", "Hadith : Shamaa-il Tirmidhi",
     "Shamaa-il Tirmidhi.", "Mirtovan : Shamaa-il Tirmidhi.", " (Shamaa-il Tirmidhi)",
     "Hadith from Shamaa-il Tirmidhi.|Chapter ", "Chapter", "Chapter", "Chapter", "Shamaail32.dll", "st",
     IndexPageKind::None, "stirmidhipage", "Plugins\\Shamaail", 55, 4, 1, 2, 3, 21, 35, 24, 40, 45},
    {FiqhUsSunnah, "Fiqh-us-Sunnah", "Mirtovan - Fiqh-us-Sunnah", "Hadith : Fiqh-us-Sunnah", "Fiqh-us-Sunnah.",
     "Mirtovan : Fiqh-us-Sunnah.", " (Fiqh-us-Sunnah)", "Hadith from Fiqh-us-Sunnah.|Vol ", "Section", "Book",
     "Vol", "Fiqh32.dll", "fs", IndexPageKind::None, "fiqhpage", "Plugins\\Fiqh", 79, 5, 2, 3, 0, 19, 35, 19,
     38, 42},
    {Extras, "Extras", "Mirtovan - Extras", "Hadith : Extras", "Extras.", "Mirtovan : Extras.", " (Extras)",
     "Mirtovan : Extras.|Book ", "Book", "Book", "Book", "Extras32.dll", "ex", IndexPageKind::None, "extraspage",
     "Plugins\\Extras", 3, 5, 1, 3, 3, 24, 35, 36, 40, 45},
}};

} // namespace

const CollectionInfo* FindCollection(CollectionId id) {
    // Ids outside 0..7 give nullptr before the array is indexed.
    if (id < NoCollectionId || id > LastCollectionId)
        return nullptr;
    return &Catalogue[static_cast<std::size_t>(id)];
}

} // namespace mirtovan
