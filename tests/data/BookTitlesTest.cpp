// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/BookTitles.h"

#include <gtest/gtest.h>

#include <utility>

using namespace mirtovan;

// An index past the collection's book count, a negative index, the no-collection id and id 8 all
// give an empty title.
TEST(BookTitles, OutsideTheTableIsEmpty) {
    for (auto [id, index] : {std::pair{ShahiBukhari, 93},
                             {ShahiBukhari, -1},
                             {Extras, 3},
                             {ShamaailTirmidhi, 55},
                             {NoCollectionId, 0},
                             {8, 0}})
        EXPECT_EQ(BookTitle(id, index), "") << id << " " << index;
}

// A numbered title longer than the width is cut to that many characters and "..." is appended: "1.
// The Noble Features" is 21 characters, so it fits at width 21 and becomes "1. The Noble
// Feature..." at width 20.
TEST(BookTitles, ShortBookTitleCases) {
    struct Case {
        CollectionId id;
        int index, width;
        const char* expected;
    } cases[] = {
        {ShahiBukhari, 0, 20, "1. Revelation"},
        {ShahiBukhari, 6, 20, "7. Rubbing Hands And..."},
        {ShahiBukhari, 10, 20, "11. Call To Prayers ..."},
        {ShamaailTirmidhi, 0, 21, "1. The Noble Features"},
        {ShamaailTirmidhi, 0, 20, "1. The Noble Feature..."},
        {ShamaailTirmidhi, 11, 21, "12. Stating That Rasu..."},
        {ShamaailTirmidhi, 55, 21, ""},
        {ShamaailTirmidhi, -1, 21, ""},
        {ShahiMuslim, 34, 20, "35. The Remembrance..."},
        {ShahiMuslim, 34, 31, "35. The Remembrance Of Allah, ..."},
        {ShahiMuslim, 34, 200,
         "35. The Remembrance Of Allah, Supplication, Repentance And Seeking Forgiveness"},
        {ShahiMuslim, 33, 20, "34. Knowledge"},
        {ShahiMuslim, 33, 4, "34. ..."},
        {AbuDawud, 36, 22, "Not Known"},
        {AbuDawud, 36, 3, "Not Known"},
        {FiqhUsSunnah, 79, 19, "Not Known"},
        {ShahiBukhari, -1, 20, "Not Known"},
        {Extras, -5, 24, "Not Known"},
        {NoCollectionId, 0, 20, "Not Known"},
        {Extras, 2, 24, "3. Authentic Supplicatio..."},
        {FiqhUsSunnah, 0, 0, "..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortBookTitle(c.id, c.index, c.width), c.expected)
            << "collection " << c.id << " index " << c.index << " width " << c.width;
}
