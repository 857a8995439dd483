// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/PageByPageSearch.h"

#include "data/LineList.h"
#include "data/PageLoader.h"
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

// One page's records as the store would hold them, each followed by a line feed, and the same upper-cased:
// the buffers keep their room from page to page.
struct PageRecords {
    std::string Text;
    std::string Upper;
    std::vector<std::size_t> Offsets{0};

    void Clear() {
        Text.clear();
        Offsets.resize(1);
    }
    void Append(std::string_view record) {
        const std::size_t start = Text.size();
        Text.append(record);
        Text.push_back('\n');
        if (Upper.size() < Text.size())
            Upper.resize(2 * Text.size()); // grown, never shrunk: no page fills it afresh
        UpperCaseInto(record, Upper.data() + start);
        Upper[Text.size() - 1] = '\n';
        Offsets.push_back(Text.size());
    }
    std::size_t Size() const { return Offsets.size() - 1; }
    std::string_view UpperText() const { return std::string_view(Upper).substr(0, Text.size()); }
    std::string_view Record(std::size_t r) const {
        return std::string_view(Text).substr(Offsets[r], Offsets[r + 1] - Offsets[r] - 1);
    }
};

} // namespace

bool SearchPageByPage(ModuleHandle library, const BookList& books, std::string_view upperText, int book,
                      const std::function<void(std::string_view record)>& found) {
    const CollectionId collection = books.Collection();
    if (library == 0 || !IsCollection(collection) || upperText.empty())
        return true;
    const int pageCount = books.Count();
    std::string pageText;
    PageRecords page;
    std::vector<std::size_t> matches;
    PartByteCounts sample{};
    std::size_t sampled = 0;
    std::optional<RecordScanner> scanner;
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
        if (sampled < SampleBytes) { // the filter is judged again while the sample grows
            const std::size_t size = std::min(page.Text.size(), SampleBytes - sampled);
            CountBytes(page.Upper.data(), size, sample);
            sampled += size;
            scanner.emplace(upperText, TotalCounts(sample));
        }
        matches.clear();
        scanner->FindRecords(page.UpperText(), page.Offsets, 0, page.Size(), matches);
        for (const std::size_t r : matches) {
            const std::string_view record = page.Record(r);
            if (book <= 0 || SearchBookNumberOf(collection, record) == book)
                found(record);
        }
    }
    return true;
}

} // namespace mirtovan
