// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/FoldedRecords.h"

#include "data/ReaderFolding.h"

namespace mirtovan {

void FoldedRecords::Append(std::string_view stored) {
    const std::size_t start = Text.size();
    // Only bytes from start on, the new record and its line feed, are counted, so Counts stays the
    // count of the whole Text.
    FoldStoredText(stored, Text);
    Text.push_back('\n');
    for (std::size_t i = start; i < Text.size(); ++i)
        ++Counts[static_cast<unsigned char>(Text[i])];
    Offsets.push_back(Text.size());
}

void FoldedRecords::Clear() {
    Text.clear();
    // Restores the single leading 0 that Size and Folded rely on; an empty vector would make Size
    // underflow.
    Offsets.assign(1, 0);
    Counts = {};
}

std::string_view FoldedRecords::Folded(std::size_t record) const {
    // The -1 leaves out the line feed, and record must be below Size().
    return std::string_view(Text).substr(Offsets[record], Offsets[record + 1] - Offsets[record] - 1);
}

void FoldedRecords::FindRecords(const ReaderQuery& query, std::size_t first, std::size_t end,
                                std::vector<std::size_t>& results) const {
    // Counts over the whole folded text decide which word is scanned first and which bytes filter.
    FindRecordsHoldingAll(query.Words(), Counts, Text, Offsets, first, end, results);
}

} // namespace mirtovan
