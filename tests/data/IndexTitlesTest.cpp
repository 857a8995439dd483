// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/IndexTitles.h"

#include <gtest/gtest.h>

using namespace mirtovan;

TEST(IndexTitles, NumberedTitleIsLineKMinusOne) {
    const IndexPage index(LineList{"First chapter", "", "Third chapter"});
    struct Case {
        const char* field;
        std::optional<std::string> expected;
    } cases[] = {
        {"1", "First chapter"}, {"001", "First chapter"}, {"0003", "Third chapter"}, {"2", ""},
        {"4", std::nullopt},    {"0", std::nullopt},      {"-1", std::nullopt},      {"", std::nullopt},
        {"x", std::nullopt},    {" 1", std::nullopt},     {"1a", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberedIndexTitle(index, c.field), c.expected) << '"' << c.field << '"';
    // An index with no lines gives nullopt for every field.
    EXPECT_EQ(NumberedIndexTitle(IndexPage(), "1"), std::nullopt);
}

// Each line is split at its first '=', so "12b=a=b" gives "a=b"; the name must equal the whole
// field without regard to case and with no trimming, so "13" misses " 13=Blank before".
TEST(IndexTitles, NamedTitleComparesNamesWithoutRegardToCase) {
    IndexPage index(LineList{"no separator here", "12a=Purity", "12A=Second of the same name", "12b=a=b",
                             " 13=Blank before", "Ab\xc9=Accented", "\x8a=Caron", "14=", "=Nameless"});
    struct Case {
        const char* field;
        const char* expected;
    } cases[] = {
        {"12a", "Purity"},         {"12A", "Purity"},      {"12b", "a=b"},    {"13", ""},
        {" 13", "Blank before"},   {"ab\xe9", "Accented"}, {"14", ""},        {"15", ""},
        {"no separator here", ""}, {"", "Nameless"},       {"\x9a", "Caron"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NamedIndexTitle(index, c.field), c.expected) << '"' << c.field << '"';
    // Clear removes every line, so any later lookup gives "".
    index.Clear();
    EXPECT_EQ(NamedIndexTitle(index, "12a"), "");
    EXPECT_TRUE(index.Lines().empty());
}

// Muslim and Muwatta look up by number, Abu Dawud looks up by name, and every other id, including
// ones out of range, gives nullopt.
TEST(IndexTitles, DispatchFollowsTheCollectionsIndexKind) {
    const IndexPage numbered(LineList{"One", "Two"});
    const IndexPage named(LineList{"7=Seven"});
    EXPECT_EQ(IndexTitle(ShahiMuslim, numbered, "02"), "Two");
    EXPECT_EQ(IndexTitle(MaliksMuwatta, numbered, "001"), "One");
    EXPECT_EQ(IndexTitle(MaliksMuwatta, numbered, "3"), std::nullopt);
    EXPECT_EQ(IndexTitle(AbuDawud, named, "7"), "Seven");
    EXPECT_EQ(IndexTitle(AbuDawud, named, "8"), "");
    for (CollectionId id : {NoCollectionId, ShahiBukhari, ShamaailTirmidhi, FiqhUsSunnah, Extras, 8})
        EXPECT_EQ(IndexTitle(id, numbered, "1"), std::nullopt) << id;
}
