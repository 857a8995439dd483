// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/TextMarker.h"

#include <gtest/gtest.h>

using namespace mirtovan;

// For ShahiBukhari and FiqhUsSunnah, text of one or two non-space characters is refused even with
// spaces around it, while empty or all-space text passes. For Extras, short text passes, but
// "font", "color" and their leading parts "fon", "col" and "colo" are refused whatever their case
// or surrounding spaces. Longer words such as "fonts" and "colour" pass.
TEST(TextMarker, WhatTheDialogAccepts) {
    struct Case {
        CollectionId collection;
        const char* text;
        bool accepted;
    } cases[] = {
        {ShahiBukhari, "prayer", true}, {ShahiBukhari, "abc", true},  {ShahiBukhari, "ab", false},
        {ShahiBukhari, " ab  ", false}, {ShahiBukhari, "a", false},   {ShahiBukhari, "", true},
        {ShahiBukhari, "   ", true},    {ShahiBukhari, "font", true}, {FiqhUsSunnah, "ab", false},
        {Extras, "font", false},        {Extras, " Color ", false},   {Extras, "fon", false},
        {Extras, "COL", false},         {Extras, "colo", false},      {Extras, "fonts", true},
        {Extras, "ab", true},           {Extras, "", true},           {Extras, "colour", true},
    };
    // The message names the collection and the exact text, so one failing row among the eighteen
    // can be found.
    for (const auto& c : cases)
        EXPECT_EQ(TextMarkerAccepted(c.collection, c.text), c.accepted)
            << "collection " << c.collection << " \"" << c.text << "\"";
}

// StoredMarker trims and upper-cases the text, and the byte 0xE9 becomes 0xC9, so single-byte
// accented letters are converted too. ChangedMarker gives the new stored text, or nullopt when the
// dialog was cancelled or the stored form equals the current marker. An empty result switches
// marking off.
TEST(TextMarker, StoredUpperCasedAndTrimmedAndChangedOnlyWhenDifferent) {
    EXPECT_EQ(StoredMarker("  prayer "), "PRAYER");
    EXPECT_EQ(StoredMarker("caf\xE9"), "CAF\xC9");
    EXPECT_EQ(ChangedMarker("", " prayer", true), "PRAYER");
    EXPECT_EQ(ChangedMarker("PRAYER", "Prayer  ", true), std::nullopt); // same text again: no redraw
    EXPECT_EQ(ChangedMarker("PRAYER", "", true), "");                   // switched off
    EXPECT_EQ(ChangedMarker("PRAYER", "fasting", false), std::nullopt); // cancelled
}

// Only the upper-cased stored form counts as refused: "FONT" is refused and "font" is not, and
// other collections keep "COLOR" unchanged.
TEST(TextMarker, ExtrasEmptiesTheWordsItRefuses) {
    EXPECT_EQ(MarkerForCollection(Extras, "COLOR"), "");
    EXPECT_EQ(MarkerForCollection(Extras, "FON"), "");
    EXPECT_EQ(MarkerForCollection(Extras, "COLORS"), "COLORS");
    EXPECT_EQ(MarkerForCollection(ShahiMuslim, "COLOR"), "COLOR");
    EXPECT_TRUE(IsExtrasRefusedMarker("FONT"));
    EXPECT_FALSE(IsExtrasRefusedMarker("font"));
}
