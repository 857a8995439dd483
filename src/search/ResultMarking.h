// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a result page shows the search text in its head (S) and marks the matches in a record's texts, in
// red bold. The original databases' pages write S as the search box's text upper-cased and put it in place
// of each occurrence; an imported collection's pages write the text as typed and mark what the reader's rule
// matched, the record's own letters and marks kept ("Ab&#363;" for "abu").

#include "data/ReaderQuery.h"
#include "search/SearchQuery.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

class ResultMarking {
public:
    // The original databases' marking of one text: S in the head, each occurrence of S replaced by S.
    explicit ResultMarking(std::string_view S);
    // The marking of the search box's text by a rule, the text as one or as words.
    ResultMarking(MatchingRule rule, std::string_view searchBoxText, QueryWords words);

    // The search text as the page's head writes it (Windows-1252 HTML).
    const std::string& HeadText() const { return S; }
    // A record's text (as stored) with its matches marked.
    std::string Mark(std::string_view text) const;

private:
    std::string S;
    // The original rule: the texts that are replaced, letters compared without regard to case.
    std::vector<std::string> Replaced;
    // The reader's rule.
    std::optional<ReaderQuery> Reader;
};

// Every occurrence of any of words in text (letters compared without regard to case, accented ones
// included; the longest word where several begin at one place) replaced by that word in the red bold
// highlight, scanning on after each; empty words are never found.
std::string HighlightWords(std::string_view text, const std::vector<std::string>& words);

} // namespace mirtovan
