// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search's copy of every record of the open collection, kept once in its original form and once
// upper-cased, so that every search is one pass over memory.

#include "data/CollectionCatalogue.h"
#include "search/FoldedRecords.h"
#include "search/RecordScanner.h"
#include "search/SearchQuery.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

// Positions in the store of the records that matched, in increasing order.
using SearchResults = std::vector<std::size_t>;

// The search's own upper case: only a..z become A..Z; every other byte, accented letters included, stays.
char SearchUpperChar(char c);
std::string SearchUpperCase(std::string_view text);

// A book field that is not a decimal whole number (it never equals a chosen book).
inline constexpr int NoBookNumber = 0;

// The record as the search sees it: Extras records without their tiny gray font.
std::string SearchRecordOf(CollectionId collection, std::string line);

// The record's book number (its book field), NoBookNumber when that is not a decimal whole number.
int SearchBookNumberOf(CollectionId collection, std::string_view record);

// How often each byte value occurs, counted in four parts (added up by TotalCounts), so that a run of one
// byte value does not wait on its own count's last increment.
using PartByteCounts = std::array<ByteCounts, 4>;
ByteCounts TotalCounts(const PartByteCounts& parts);

// Writes record upper-cased by SearchUpperCase to upper (room for record.size() bytes).
void UpperCaseInto(std::string_view record, char* upper);
// Adds the bytes [bytes, bytes + size) to counts.
void CountBytes(const char* bytes, std::size_t size, PartByteCounts& counts);

class SearchStore {
public:
    // The rule of the records to come; set while the store is empty.
    void SetRule(MatchingRule rule) { StoreRule = rule; }
    MatchingRule Rule() const { return StoreRule; }

    // Appends a record with its book number (NoBookNumber when its book field is not a number).
    void Append(std::string_view record, int book);
    // Empties the store; its rule stays.
    void Clear();

    std::size_t Size() const { return Offsets.size() - 1; }
    bool Empty() const { return Size() == 0; }
    // The record at a position, as appended.
    std::string_view Record(std::size_t position) const;

    // Appends to results the position of every record in which upperText occurs in the record upper-cased by
    // SearchUpperCase, in store order; with book above 0 only records whose book number equals it. An empty
    // text occurs nowhere.
    void MatchRecords(std::string_view upperText, int book, SearchResults& results) const;

    // Appends to results the position of every record that matches the query by the store's rule, in store
    // order; with book above 0 only records whose book number equals it. Several words match a record that
    // holds all of them, in any order.
    void Find(const SearchQuery& query, int book, SearchResults& results) const;

private:

    MatchingRule StoreRule = MatchingRule::Original;
    // Records that follow each other with the same book number, so a one-book search scans only its own.
    struct BookRun {
        std::size_t First;
        std::size_t End;
        int Book;
    };

    // Record p is Text[Offsets[p], Offsets[p + 1] - 1); a line feed, which no record of a page holds, ends
    // it.
    std::string Text;
    std::string UpperText;
    std::vector<std::size_t> Offsets{0};
    std::vector<BookRun> Runs;
    // How often each byte occurs in UpperText.
    PartByteCounts PartCounts{};
    // The records folded by the reader's rule, for a store of that rule (which keeps no upper case).
    FoldedRecords Folded;
};

} // namespace mirtovan
