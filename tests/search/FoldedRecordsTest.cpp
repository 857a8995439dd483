// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/FoldedRecords.h"

#include <gtest/gtest.h>

using namespace mirtovan;

namespace {

// Records are appended in order, so record i corresponds to Stored[i].
FoldedRecords RecordsOf(const std::vector<std::string>& stored) {
    FoldedRecords records;
    for (const std::string& record : stored)
        records.Append(record);
    return records;
}

// The end index is clamped to Size, so the default SIZE_MAX searches through the last record.
std::vector<std::size_t> Find(const FoldedRecords& records, std::string_view typed, QueryWords words,
                              std::size_t first = 0, std::size_t end = SIZE_MAX) {
    std::vector<std::size_t> found;
    records.FindRecords(ReaderQuery(typed, words), first, std::min(end, records.Size()), found);
    return found;
}

// Tags, numeric character references, Arabic text, an escaped ampersand and an empty record each
// exercise a different part of the folding.
const std::vector<std::string> Stored{
    "<p>Narrated Ab&#363; Hurayra:<br>The Prophet said</p>",
    "<div dir=\"rtl\">&#1602;&#1614;&#1575;&#1604;&#1614; "
    "&#1585;&#1614;&#1587;&#1615;&#1608;&#1604;&#1615;</div>",
    "Khutba <b>&amp; prayer</b> of &#703;Umar",
    "&#703;Umar said to Ab&#363; Bakr",
    "",
};

} // namespace

TEST(FoldedRecords, KeepsEachRecordFoldedInOrder) {
    const FoldedRecords records = RecordsOf(Stored);
    ASSERT_EQ(records.Size(), Stored.size());
    // Tags are dropped, with <br> becoming a space. "&#363;" folds to "u", "&#703;" disappears and
    // "&amp;" becomes "&". Everything is lower-cased.
    EXPECT_EQ(records.Folded(0), "narrated abu hurayra: the prophet said");
    EXPECT_EQ(records.Folded(2), "khutba & prayer of umar");
    EXPECT_EQ(records.Folded(4), "");
}

TEST(FoldedRecords, FindsTheRecordsThatHoldEveryWordInTheirRange) {
    const FoldedRecords records = RecordsOf(Stored);
    EXPECT_EQ(Find(records, "umar", QueryWords::WholeText), (std::vector<std::size_t>{2, 3}));
    EXPECT_EQ(Find(records, "قال رسول", QueryWords::WholeText), (std::vector<std::size_t>{1}));
    EXPECT_EQ(Find(records, "khutba & prayer", QueryWords::WholeText), (std::vector<std::size_t>{2}));
    // Record 3, "umar said to abu bakr", holds both words but not next to each other. It matches
    // AllWords but not the whole phrase.
    EXPECT_EQ(Find(records, "abu umar", QueryWords::AllWords), (std::vector<std::size_t>{3}));
    EXPECT_EQ(Find(records, "abu umar", QueryWords::WholeText), (std::vector<std::size_t>{}));
    // Record 0 also holds both "said" and "abu", so first = 1 is the only reason it is left out.
    EXPECT_EQ(Find(records, "said abu", QueryWords::AllWords, 1), (std::vector<std::size_t>{3}));
    // The end index is exclusive: records 0 to 2 are searched, which leaves out record 3.
    EXPECT_EQ(Find(records, "said", QueryWords::WholeText, 0, 3), (std::vector<std::size_t>{0}));
    // A query made only of spaces has no words, so it matches nothing rather than every record.
    EXPECT_EQ(Find(records, "  ", QueryWords::AllWords), (std::vector<std::size_t>{}));
}

// After Clear, new records are numbered from 0 again.
TEST(FoldedRecords, ClearLeavesNoRecords) {
    FoldedRecords records = RecordsOf(Stored);
    records.Clear();
    EXPECT_EQ(records.Size(), 0u);
    records.Append("Umar");
    EXPECT_EQ(Find(records, "umar", QueryWords::WholeText), (std::vector<std::size_t>{0}));
}
