// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/PageByPageSearch.h"

#include "data/LineList.h"
#include "data/PageLoader.h"
#include "search/FoldedRecords.h"
#include "search/RecordScanner.h"
#include "search/SearchStore.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace mirtovan {
namespace {

// Which bytes of the pattern are rare enough to filter the scan is judged on the first bytes of the
// collection: a sample says as much as the whole for text of one language.
constexpr std::size_t SampleBytes = 256 * 1024;

// One page's records as the store would hold them, each followed by a line feed: the buffers keep their room
// from page to page.
struct PageRecords {
    std::string Text;
    std::vector<std::size_t> Offsets{0};

    void Clear() {
        Text.clear();
        Offsets.resize(1);
    }
    void Append(std::string_view record) {
        Text.append(record);
        Text.push_back('\n');
        Offsets.push_back(Text.size());
    }
    std::size_t Size() const { return Offsets.size() - 1; }
    std::string_view Record(std::size_t r) const {
        return std::string_view(Text).substr(Offsets[r], Offsets[r + 1] - Offsets[r] - 1);
    }
};

// The original rule: the page upper-cased into one buffer and scanned in place for the longest word, which
// leaves the fewest records for the others to be looked for in.
class UpperCaseMatcher {
public:
    explicit UpperCaseMatcher(const std::vector<std::string>& words)
        : Words(words),
          Scanned(*std::max_element(words.begin(), words.end(),
                                    [](const auto& a, const auto& b) { return a.size() < b.size(); })) {}

    void FindRecords(const PageRecords& page, std::vector<std::size_t>& matches) {
        const std::size_t size = page.Text.size();
        if (Upper.size() < size)
            Upper.resize(2 * size);             // grown, never shrunk: no page fills it afresh
        UpperCaseInto(page.Text, Upper.data()); // the line feeds stay line feeds
        if (Sampled < SampleBytes) {            // the filter is judged again while the sample grows
            const std::size_t sampled = std::min(size, SampleBytes - Sampled);
            CountBytes(Upper.data(), sampled, Sample);
            Sampled += sampled;
            Scanner.emplace(Scanned, TotalCounts(Sample));
        }
        const std::string_view upper = std::string_view(Upper).substr(0, size);
        Scanner->FindRecords(upper, page.Offsets, 0, page.Size(), matches);
        if (Words.size() == 1)
            return;
        std::erase_if(matches, [&](std::size_t r) {
            const std::string_view record =
                upper.substr(page.Offsets[r], page.Offsets[r + 1] - page.Offsets[r] - 1);
            return !std::all_of(Words.begin(), Words.end(),
                                [&](const std::string& word) { return record.find(word) != record.npos; });
        });
    }

private:
    const std::vector<std::string>& Words;
    const std::string& Scanned;
    std::string Upper;
    PartByteCounts Sample{};
    std::size_t Sampled = 0;
    std::optional<RecordScanner> Scanner;
};

// The reader's rule: the page's records folded into one buffer and searched there.
class FoldedMatcher {
public:
    explicit FoldedMatcher(const ReaderQuery& query) : Query(query) {}

    void FindRecords(const PageRecords& page, std::vector<std::size_t>& matches) {
        Folded.Clear();
        for (std::size_t r = 0; r < page.Size(); ++r)
            Folded.Append(page.Record(r));
        Folded.FindRecords(Query, 0, Folded.Size(), matches);
    }

private:
    const ReaderQuery& Query;
    FoldedRecords Folded;
};

template <typename Matcher>
bool SearchPages(ModuleHandle library, const BookList& books, int book, Matcher& matcher,
                 const std::function<void(std::string_view record)>& found) {
    const CollectionId collection = books.Collection();
    const int pageCount = books.Count();
    std::string pageText;
    PageRecords page;
    std::vector<std::size_t> matches;
    for (int number = 1; number <= pageCount; ++number) {
        if (!LoadBookPageText(library, collection, std::to_string(number), pageText))
            return false;
        page.Clear();
        ForEachLine(pageText, [&](std::string_view line) {
            if (collection == Extras)
                page.Append(SearchRecordOf(collection, std::string(line)));
            else
                page.Append(line);
        });
        if (page.Size() == 0)
            continue;
        matches.clear();
        matcher.FindRecords(page, matches);
        for (const std::size_t r : matches) {
            const std::string_view record = page.Record(r);
            if (book <= 0 || SearchBookNumberOf(collection, record) == book)
                found(record);
        }
    }
    return true;
}

} // namespace

bool SearchPageByPage(ModuleHandle library, const BookList& books, const SearchQuery& query, int book,
                      const std::function<void(std::string_view record)>& found) {
    const MatchingRule rule = MatchingRuleOf(books);
    if (library == 0 || !IsCollection(books.Collection()) || query.MatchesNothing(rule))
        return true;
    if (rule == MatchingRule::Reader) {
        FoldedMatcher matcher(query.Reader());
        return SearchPages(library, books, book, matcher, found);
    }
    UpperCaseMatcher matcher(query.UpperWords());
    return SearchPages(library, books, book, matcher, found);
}

} // namespace mirtovan
