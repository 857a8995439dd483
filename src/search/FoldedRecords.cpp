// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/FoldedRecords.h"

#include "data/ReaderFolding.h"

#include <algorithm>

namespace mirtovan {

void FoldedRecords::Append(std::string_view stored) {
    const std::size_t start = Text.size();
    FoldStoredText(stored, Text);
    Text.push_back('\n');
    for (std::size_t i = start; i < Text.size(); ++i)
        ++Counts[static_cast<unsigned char>(Text[i])];
    Offsets.push_back(Text.size());
}

void FoldedRecords::Clear() {
    Text.clear();
    Offsets.assign(1, 0);
    Counts = {};
}

std::string_view FoldedRecords::Folded(std::size_t record) const {
    return std::string_view(Text).substr(Offsets[record], Offsets[record + 1] - Offsets[record] - 1);
}

void FoldedRecords::FindRecords(const ReaderQuery& query, std::size_t first, std::size_t end,
                                std::vector<std::size_t>& results) const {
    if (query.Empty())
        return;
    // The store is scanned for the word whose rarest byte is rarest, which leaves the fewest records for the
    // others to be looked for in.
    const auto rarity = [&](const std::string& word) {
        std::uint64_t rarest = UINT64_MAX;
        for (const char c : word)
            rarest = std::min(rarest, Counts[static_cast<unsigned char>(c)]);
        return rarest;
    };
    const std::vector<std::string>& words = query.Words();
    const auto scanned = std::min_element(
        words.begin(), words.end(), [&](const auto& a, const auto& b) { return rarity(a) < rarity(b); });
    const std::size_t before = results.size();
    RecordScanner(*scanned, Counts).FindRecords(Text, Offsets, first, end, results);
    if (words.size() == 1)
        return;
    const auto kept = std::remove_if(results.begin() + static_cast<std::ptrdiff_t>(before), results.end(),
                                     [&](std::size_t record) { return !query.Matches(Folded(record)); });
    results.erase(kept, results.end());
}

} // namespace mirtovan
