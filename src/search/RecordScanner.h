// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the records that contain a pattern, in one pass over a buffer of records at close to memory speed:
// 32 (or 16) starting places are tested at once for the pattern's three rarest bytes at their distances, only
// the places where all three agree are compared whole, and a record is counted once.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

// How often each byte value occurs in the text that will be scanned; it decides which pattern bytes filter.
using ByteCounts = std::array<std::uint64_t, 256>;

class RecordScanner {
public:
    RecordScanner(std::string_view pattern, const ByteCounts& counts);

    // Record r of text is [offsets[r], offsets[r + 1] - 1): one byte after each record separates it from the
    // next. Appends r for every record in [first, end) that contains the pattern, in order. An empty pattern
    // is in no record.
    void FindRecords(std::string_view text, const std::vector<std::size_t>& offsets, std::size_t first,
                     std::size_t end, std::vector<std::size_t>& records) const;

    // Keeps of records[from..] (records of text, in increasing order) those that contain the pattern: each
    // run of neighbouring records is scanned as one, so a word looked for among many records found before
    // costs about a scan of their bytes.
    void KeepRecords(std::string_view text, const std::vector<std::size_t>& offsets,
                     std::vector<std::size_t>& records, std::size_t from) const;

private:
    std::string Pattern;
    // Offsets in the pattern of the filter bytes, the rarest first; a short pattern repeats an offset.
    std::array<std::size_t, 3> Probes{};
};

// Appends to records, in order, every record of [first, end) of text that contains all of words (none
// empty): the text is scanned for the word whose rarest byte is rarest by counts, which leaves the fewest
// records for the others to be looked for in.
void FindRecordsHoldingAll(const std::vector<std::string>& words, const ByteCounts& counts, std::string_view text,
                           const std::vector<std::size_t>& offsets, std::size_t first, std::size_t end,
                           std::vector<std::size_t>& records);

} // namespace mirtovan
