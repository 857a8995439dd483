// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/LastPlace.h"

#include <gtest/gtest.h>

namespace mirtovan {
namespace {

// The stored line is three comma-separated fields: the collection, then two numbers. Formatting
// and parsing must round-trip. Every damaged line must give no place: a missing, extra or empty
// field, a negative or non-digit value, a blank, or a number too large to hold.
TEST(LastPlace, StoredLinesReadBackOnlyWhenWhole) {
    const LastPlace place{Extras, 3, 2400};
    EXPECT_EQ(FormatLastPlace(place), "7,3,2400");
    EXPECT_EQ(ParseLastPlace(FormatLastPlace(place)), place);
    for (const char* damaged : {"", "7", "7,3", "7,3,", ",3,2400", "7,-3,2400", "7,3,2400,1", "7, 3,2400",
                                "7,3,24x", "7,3,99999999999"})
        EXPECT_FALSE(ParseLastPlace(damaged)) << damaged;
}

// PlaceToReopen returns the place only when its collection is marked true in
// state.LibraryAvailable. An uninstalled collection, NoCollectionId, an id past the known ones, or
// no place at all gives std::nullopt.
TEST(LastPlace, OnlyAnInstalledCollectionIsReopened) {
    ReadingState state;
    state.LibraryAvailable[Extras] = true;
    EXPECT_EQ(PlaceToReopen(LastPlace{Extras, 2, 10}, state), (LastPlace{Extras, 2, 10}));
    EXPECT_FALSE(PlaceToReopen(LastPlace{AbuDawud, 2, 10}, state)) << "not installed";
    EXPECT_FALSE(PlaceToReopen(LastPlace{NoCollectionId, 0, 0}, state));
    EXPECT_FALSE(PlaceToReopen(LastPlace{99, 0, 0}, state));
    EXPECT_FALSE(PlaceToReopen(std::nullopt, state));
}

} // namespace
} // namespace mirtovan
