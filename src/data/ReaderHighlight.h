// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a query matches in a stored record, as byte ranges of the record to highlight, and the record with
// its matches highlighted. A range covers whole characters, entities and references, and the marks that
// follow a match's last letter (searching "abu" in "Ab&#363;" covers all of "Ab&#363;"). Tags show nothing
// and a match may run across them ("Khutba <b>&amp; prayer</b>" matches "khutba & prayer"): such a match is
// given as the ranges between its tags, so that no range holds part of a tag, or a tag.

#include "data/ReaderQuery.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

// Bytes [Begin, End) of a stored record.
struct SourceRange {
    std::size_t Begin = 0;
    std::size_t End = 0;
    bool operator==(const SourceRange&) const = default;
};

// Every occurrence of each of the query's words in the record, in record order, none empty, overlapping or
// touching another (occurrences that overlap or touch are one range).
std::vector<SourceRange> FindMatchRanges(std::string_view stored, const ReaderQuery& query);

// The record with each range (in order, not overlapping, inside the record) put between start and end.
std::string MarkRanges(std::string_view stored, const std::vector<SourceRange>& ranges,
                       std::string_view start, std::string_view end);

// The record with every match of the query put between start and end.
std::string MarkMatches(std::string_view stored, const ReaderQuery& query, std::string_view start,
                        std::string_view end);

} // namespace mirtovan
