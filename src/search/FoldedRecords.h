// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folded copy of a collection's stored records (data/ReaderFolding.h), searched by the reader's
// matching rule in one pass over memory: records that hold a query's words are found by a plain substring
// scan of the folded bytes, a few bytes per record for the Arabic references and marks of the stored text.

#include "data/ReaderQuery.h"
#include "search/RecordScanner.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

class FoldedRecords {
public:
    // Folds a stored record (Windows-1252 HTML) and appends it.
    void Append(std::string_view stored);
    void Clear();

    std::size_t Size() const { return Offsets.size() - 1; }
    // A record's folded form.
    std::string_view Folded(std::size_t record) const;

    // Appends to results, in increasing order, every record of [first, end) that holds all of the query's
    // words; none for an empty query.
    void FindRecords(const ReaderQuery& query, std::size_t first, std::size_t end,
                     std::vector<std::size_t>& results) const;

private:
    // Record r is Text[Offsets[r], Offsets[r + 1] - 1); a line feed, which no folded record holds, ends it.
    std::string Text;
    std::vector<std::size_t> Offsets{0};
    // How often each byte occurs in Text.
    ByteCounts Counts{};
};

} // namespace mirtovan
