// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchStore.h"

#include "data/PlainText.h"
#include "data/TextRoutines.h"


namespace mirtovan {

// Only the ASCII letters a..z are shifted up: 'q' minus the gap between 'a' and 'A' gives 'Q'. Any
// byte outside that range passes through unchanged, whether char is signed or not.
char SearchUpperChar(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

std::string SearchUpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = SearchUpperChar(c);
    return upper;
}

// Lines of every collection but Extras come back as given. In Extras lines, every gray font
// opening and then every font closing is removed, matched without regard to case.
std::string SearchRecordOf(CollectionId collection, std::string line) {
    if (collection != Extras)
        return line;
    return ReplaceAllNoCase(ReplaceAllNoCase(line, GrayFontStart, ""), FontEnd, "");
}

int SearchBookNumberOf(CollectionId collection, std::string_view record) {
    int book = NoBookNumber;
    // The collection's KeyUnitField picks which '|'-separated field holds the book, and the field
    // is trimmed first, so " 12 " gives 12. On a failed parse NoBookNumber is returned, whatever
    // TryParseInt left in book.
    if (!TryParseInt(Trim(ExtractField(record, '|', FindCollection(collection)->KeyUnitField)), book))
        return NoBookNumber;
    return book;
}

// Adds the four parts byte value by byte value: a byte counted 3, 1, 0 and 2 times in the parts
// totals 6.
ByteCounts TotalCounts(const PartByteCounts& parts) {
    ByteCounts counts{};
    for (const ByteCounts& part : parts)
        for (std::size_t b = 0; b < counts.size(); ++b)
            counts[b] += part[b];
    return counts;
}

void UpperCaseInto(std::string_view record, char* upper) {
    for (std::size_t i = 0; i < record.size(); ++i)
        upper[i] = SearchUpperChar(record[i]);
}

// Consecutive bytes go to the four parts in turn. The tail of fewer than four bytes all goes to
// part 0, which TotalCounts does not mind.
void CountBytes(const char* bytes, std::size_t size, PartByteCounts& counts) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes);
    std::size_t i = 0;
    for (; i + 4 <= size; i += 4) {
        ++counts[0][data[i]];
        ++counts[1][data[i + 1]];
        ++counts[2][data[i + 2]];
        ++counts[3][data[i + 3]];
    }
    for (; i < size; ++i)
        ++counts[0][data[i]];
}

void SearchStore::Append(std::string_view record, int book) {
    // Taken before appending, so it is the new record's position (the count of records already
    // held).
    const std::size_t position = Size();
    Text.append(record);
    Text.push_back('\n');
    // A Reader store keeps only its folded copy, and UpperText and PartCounts stay empty. An
    // Original store keeps UpperText the same length as Text, so one Offsets serves both.
    if (StoreRule == MatchingRule::Reader) {
        Folded.Append(record);
    } else {
        const std::size_t start = UpperText.size();
        UpperText.resize(Text.size());
        char* upper = UpperText.data() + start;
        UpperCaseInto(record, upper);
        CountBytes(upper, record.size(), PartCounts);
        // The line feed is written after counting, so PartCounts covers record bytes only.
        upper[record.size()] = '\n';
    }
    Offsets.push_back(Text.size());
    // A record with the previous record's book extends the last run; any other starts a new run. A
    // book whose records are not consecutive therefore gets several runs.
    if (!Runs.empty() && Runs.back().Book == book)
        Runs.back().End = position + 1;
    else
        Runs.push_back({position, position + 1, book});
}

void SearchStore::Clear() {
    // Swapped out, not cleared, so a store of megabytes gives its memory back.
    std::string().swap(Text);
    std::string().swap(UpperText);
    // Offsets keeps its leading 0, so Size() is 0 and Record's arithmetic holds for the records
    // appended next.
    std::vector<std::size_t>{0}.swap(Offsets);
    std::vector<BookRun>().swap(Runs);
    PartCounts = {};
    Folded.Clear();
}

std::string_view SearchStore::Record(std::size_t position) const {
    // The length leaves out the trailing line feed. For records "ab" and "c", Text is "ab\nc\n"
    // and Offsets is 0, 3, 5, so record 1 starts at 3 with length 5 - 3 - 1 = 1. position must be
    // below Size().
    return std::string_view(Text).substr(Offsets[position], Offsets[position + 1] - Offsets[position] - 1);
}

void SearchStore::MatchRecords(std::string_view upperText, int book, SearchResults& results) const {
    // A Reader store has no UpperText, so it gives no results here.
    if (Empty() || upperText.empty() || StoreRule != MatchingRule::Original)
        return;
    // The scanner gets the byte totals of the whole store, even when only one book is scanned.
    const RecordScanner scanner(upperText, TotalCounts(PartCounts));
    if (book <= 0) {
        scanner.FindRecords(UpperText, Offsets, 0, Size(), results);
        return;
    }
    // Runs are in store order, so scanning each run of the book in turn keeps results increasing.
    for (const BookRun& run : Runs)
        if (run.Book == book)
            scanner.FindRecords(UpperText, Offsets, run.First, run.End, results);
}

void SearchStore::Find(const SearchQuery& query, int book, SearchResults& results) const {
    if (Empty() || query.MatchesNothing(StoreRule))
        return;
    // Both rules scan the same half-open range of positions, [first, end), so the whole-store and
    // per-book cases share one body.
    const auto findIn = [&](std::size_t first, std::size_t end) {
        if (StoreRule == MatchingRule::Reader)
            Folded.FindRecords(query.Reader(), first, end, results);
        else
            FindRecordsHoldingAll(query.UpperWords(), TotalCounts(PartCounts), UpperText, Offsets, first, end,
                                  results);
    };
    if (book <= 0) {
        findIn(0, Size());
        return;
    }
    for (const BookRun& run : Runs)
        if (run.Book == book)
            findIn(run.First, run.End);
}

} // namespace mirtovan
