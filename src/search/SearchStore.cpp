#include "search/SearchStore.h"

#include <algorithm>

namespace mirtovan {

char SearchUpperChar(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

std::string SearchUpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = SearchUpperChar(c);
    return upper;
}

void SearchStore::Append(std::string_view record, int book) {
    const std::size_t position = Size();
    Text.append(record);
    Text.push_back('\n');
    const std::size_t start = UpperText.size();
    UpperText.resize(Text.size());
    char* upper = UpperText.data() + start;
    for (char c : record) {
        *upper = SearchUpperChar(c);
        ++UpperCounts[static_cast<unsigned char>(*upper++)];
    }
    *upper = '\n';
    Offsets.push_back(Text.size());
    if (!Runs.empty() && Runs.back().Book == book)
        Runs.back().End = position + 1;
    else
        Runs.push_back({position, position + 1, book});
}

void SearchStore::Clear() {
    // Swapped out, not cleared, so a store of megabytes gives its memory back.
    std::string().swap(Text);
    std::string().swap(UpperText);
    std::vector<std::size_t>{0}.swap(Offsets);
    std::vector<BookRun>().swap(Runs);
    UpperCounts = {};
}

std::string_view SearchStore::Record(std::size_t position) const {
    return std::string_view(Text).substr(Offsets[position], Offsets[position + 1] - Offsets[position] - 1);
}

void SearchStore::MatchRecords(std::string_view upperText, int book, SearchResults& results) const {
    if (Empty() || upperText.empty())
        return;
    const PatternScanner scanner(upperText, UpperCounts);
    if (book <= 0) {
        MatchRange(scanner, upperText.size(), 0, Size(), results);
        return;
    }
    for (const BookRun& run : Runs)
        if (run.Book == book)
            MatchRange(scanner, upperText.size(), run.First, run.End, results);
}

void SearchStore::MatchRange(const PatternScanner& scanner, std::size_t patternLength, std::size_t first,
                             std::size_t end, SearchResults& results) const {
    const std::string_view text(UpperText);
    const std::size_t stop = Offsets[end];
    std::size_t from = Offsets[first];
    std::size_t record = first;
    while (from < stop) {
        const std::size_t hit = scanner.Find(text.substr(from, stop - from));
        if (hit == std::string_view::npos)
            return;
        const std::size_t at = from + hit;
        if (Offsets[record + 1] <= at)
            record = static_cast<std::size_t>(
                std::upper_bound(Offsets.begin() + static_cast<std::ptrdiff_t>(record + 1),
                                 Offsets.begin() + static_cast<std::ptrdiff_t>(end + 1), at) -
                Offsets.begin() - 1);
        // A pattern that holds a line feed can run past its record's end into the next one.
        if (at + patternLength < Offsets[record + 1]) {
            results.push_back(record);
            from = Offsets[record + 1];
        } else {
            from = at + 1;
        }
    }
}

} // namespace mirtovan
