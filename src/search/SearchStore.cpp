#include "search/SearchStore.h"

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
    const RecordScanner scanner(upperText, UpperCounts);
    if (book <= 0) {
        scanner.FindRecords(UpperText, Offsets, 0, Size(), results);
        return;
    }
    for (const BookRun& run : Runs)
        if (run.Book == book)
            scanner.FindRecords(UpperText, Offsets, run.First, run.End, results);
}

} // namespace mirtovan
