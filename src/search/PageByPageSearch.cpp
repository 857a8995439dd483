// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/PageByPageSearch.h"

#include "data/LineList.h"
#include "data/PageLoader.h"
#include "search/RecordScanner.h"
#include "search/SearchStore.h"

#include <string>
#include <vector>

namespace mirtovan {
namespace {

// One page's records as the store would hold them, each followed by a line feed, and the same upper-cased:
// the buffers keep their room from page to page.
struct PageRecords {
    std::string Text;
    std::string Upper;
    std::vector<std::size_t> Offsets{0};
    PartByteCounts Counts{};

    void Clear() {
        Text.clear();
        Offsets.resize(1);
        Counts = {};
    }
    void Append(std::string_view record) {
        const std::size_t start = Text.size();
        Text.append(record);
        Text.push_back('\n');
        Upper.resize(Text.size());
        UpperCaseCounting(record, Upper.data() + start, Counts);
        Upper[Text.size() - 1] = '\n';
        Offsets.push_back(Text.size());
    }
    std::string_view Record(std::size_t r) const {
        return std::string_view(Text).substr(Offsets[r], Offsets[r + 1] - Offsets[r] - 1);
    }
};

} // namespace

bool SearchPageByPage(ModuleHandle library, CollectionId collection, std::string_view upperText, int book,
                      const std::function<void(std::string_view record)>& found) {
    if (library == 0 || !IsCollection(collection) || upperText.empty())
        return true;
    const int pageCount = FindCollection(collection)->BookCount;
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
        const std::size_t records = page.Offsets.size() - 1;
        if (records == 0)
            continue;
        matches.clear();
        RecordScanner(upperText, TotalCounts(page.Counts))
            .FindRecords(page.Upper, page.Offsets, 0, records, matches);
        for (const std::size_t r : matches) {
            const std::string_view record = page.Record(r);
            if (book <= 0 || SearchBookNumberOf(collection, record) == book)
                found(record);
        }
    }
    return true;
}

} // namespace mirtovan
