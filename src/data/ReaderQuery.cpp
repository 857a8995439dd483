// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ReaderQuery.h"

#include "data/ReaderFolding.h"
#include "data/TextRoutines.h"

#include <algorithm>

namespace mirtovan {

ReaderQuery::ReaderQuery(std::string_view typed, QueryWords words) {
    std::string folded = FoldTypedText(typed);
    if (folded.empty())
        return;
    if (words == QueryWords::WholeText) {
        Folded.push_back(std::move(folded));
        return;
    }
    // The folded text has single blanks and none at either end; a blank is never part of another character.
    for (std::size_t start = 0; start <= folded.size();) {
        const std::size_t blank = std::min(folded.find(' ', start), folded.size());
        Folded.push_back(folded.substr(start, blank - start));
        start = blank + 1;
    }
}

bool ReaderQuery::Matches(std::string_view foldedRecord) const {
    return !Folded.empty() && std::all_of(Folded.begin(), Folded.end(), [&](const std::string& word) {
        return ContainsBytes(foldedRecord, word);
    });
}

} // namespace mirtovan
