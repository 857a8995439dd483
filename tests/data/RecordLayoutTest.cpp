// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RecordLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mirtovan;

using Fields = std::vector<std::string>;

// Copies the fixed-size array that a SplitRecordN call returns into a vector, so EXPECT_EQ can
// compare it with a case's Fields literal. N is deduced from the array that is passed in.
template <std::size_t N> Fields AsVector(const std::array<std::string, N>& fields) {
    return {fields.begin(), fields.end()};
}

// The cases show how splitting works. The first fields take the text up to each bar, and the last
// field keeps the rest, bars included: "a|b|c|d|e" split into three ends in "c|d|e". When a line
// has too few bars, the piece after the last bar still goes last and the fields between stay
// empty, so "a|b" split into four gives "a", "", "", "b".
TEST(RecordLayout, SplittingEdges) {
    struct Case {
        const char* line;
        Fields three, four, five;
    } cases[] = {
        {"", {"", "", ""}, {"", "", "", ""}, {"", "", "", "", ""}},
        {"text", {"", "", "text"}, {"", "", "", "text"}, {"", "", "", "", "text"}},
        {"a|b", {"a", "", "b"}, {"a", "", "", "b"}, {"a", "", "", "", "b"}},
        {"a|b|c|d|e", {"a", "b", "c|d|e"}, {"a", "b", "c", "d|e"}, {"a", "b", "c", "d", "e"}},
        {"a|b|c|d|e|f", {"a", "b", "c|d|e|f"}, {"a", "b", "c", "d|e|f"}, {"a", "b", "c", "d", "e|f"}},
        {"||", {"", "", ""}, {"", "", "", ""}, {"", "", "", "", ""}},
        {"|x|", {"", "x", ""}, {"", "x", "", ""}, {"", "x", "", "", ""}},
        {"a|b|", {"a", "b", ""}, {"a", "b", "", ""}, {"a", "b", "", "", ""}},
    };
    for (const auto& c : cases) {
        // Streaming c.line names the failing line, since the three checks for a case share one
        // loop pass.
        EXPECT_EQ(AsVector(SplitRecord3(c.line)), c.three) << c.line;
        EXPECT_EQ(AsVector(SplitRecord4(c.line)), c.four) << c.line;
        EXPECT_EQ(AsVector(SplitRecord5(c.line)), c.five) << c.line;
    }
}

// Shahi Muslim records split into four fields, so the bar inside the HTML text stays within the
// fourth field.
TEST(RecordLayout, MuslimTextKeepsItsBars) {
    EXPECT_EQ(SplitRecord(ShahiMuslim, "001|0002|0003|<p>a|b</p>"),
              (Fields{"001", "0002", "0003", "<p>a|b</p>"}));
}

// The six-field line has more bars than any layout takes, so the size must equal the collection's
// RecordFields. Ids outside First..Last, such as NoCollectionId and 8, give an empty vector.
TEST(RecordLayout, SplitRecordUsesTheCollectionsFieldCount) {
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id)
        EXPECT_EQ(SplitRecord(id, "1|2|3|4|5|6").size(),
                  static_cast<std::size_t>(FindCollection(id)->RecordFields))
            << id;
    EXPECT_TRUE(SplitRecord(NoCollectionId, "1|2|3").empty());
    EXPECT_TRUE(SplitRecord(8, "1|2|3").empty());
}

// HadithKey joins two of the record's fields with " : ", and the collection decides which two:
// keys[id - 1] shows the second and third for ids 1 and 6, and the first and second for id 5. A
// record too short for its fields gives empty parts (" : "), and an unknown collection gives "".
TEST(RecordLayout, HadithKeyOfEachCollection) {
    const char* line = "F1|F2|F3|F4|F5";
    const char* keys[] = {"F2 : F3", "F1 : F3", "F1 : F3", "F1 : F3", "F1 : F2", "F2 : F3", "F1 : F3"};
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id)
        EXPECT_EQ(HadithKey(id, SplitRecord(id, line)), keys[id - 1]) << id;
    EXPECT_EQ(HadithKey(ShahiBukhari, SplitRecord(ShahiBukhari, "01|003|077|N|text")), "003 : 077");
    EXPECT_EQ(HadithKey(ShahiBukhari, {"01"}), " : ");
    EXPECT_EQ(HadithKey(NoCollectionId, {"a", "b", "c"}), "");
}
