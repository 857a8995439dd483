// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the reader searches for, folded by the reader's matching rule (data/ReaderFolding.h): the whole
// typed text as one, or each of its words on its own, a record matching when it holds all of them in any
// order. Blanks at either end of the typed text are left out; within it, a run of blanks is one blank.

#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

enum class QueryWords {
    WholeText, // the typed text as it stands, blanks included
    AllWords,  // every word of it, split at blanks, in any order
};

class ReaderQuery {
public:
    ReaderQuery(std::string_view typed, QueryWords words);

    // The folded texts a record must all hold; none when the typed text folds to nothing (it then matches
    // nothing).
    const std::vector<std::string>& Words() const { return Folded; }
    bool Empty() const { return Folded.empty(); }

    // Whether a folded record (FoldStoredText) holds every word.
    bool Matches(std::string_view foldedRecord) const;

private:
    std::vector<std::string> Folded;
};

} // namespace mirtovan
