// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ResultMarking.h"

#include "data/PlainText.h"
#include "data/ReaderHighlight.h"
#include "data/StoredText.h"
#include "data/TextRoutines.h"
#include "search/ResultPages.h"

namespace mirtovan {

// Mark checks Reader before Replaced, and this constructor leaves Reader empty and puts S alone in
// Replaced, so every text this marking handles goes through SearchHighlight with S.
ResultMarking::ResultMarking(std::string_view S) : S(S), Replaced{std::string(S)} {}

// Each rule fills one side only: the original rule sets the trimmed, upper-cased head text and the
// query's upper-cased words in Replaced, while the other rule sets the stored form of the typed
// text and a ReaderQuery.
ResultMarking::ResultMarking(MatchingRule rule, std::string_view searchBoxText, QueryWords words) {
    const SearchQuery query(searchBoxText, words);
    if (rule == MatchingRule::Original) {
        S = SearchPageText(query.Windows1252Text());
        Replaced = query.UpperWords();
        return;
    }
    // The typed text is text on the page, never markup.
    S = Utf8ToStoredText(query.Typed());
    Reader = query.Reader();
}

std::string ResultMarking::Mark(std::string_view text) const {
    if (Reader)
        return MarkMatches(text, *Reader, MarkerHighlightStart, MarkerHighlightEnd);
    // With zero words in Replaced, HighlightWords finds nothing and returns the text as it was.
    if (Replaced.size() == 1)
        return SearchHighlight(text, Replaced.front());
    return HighlightWords(text, Replaced);
}

std::string HighlightWords(std::string_view text, const std::vector<std::string>& words) {
    // Where each word is next found at or after the scan; npos for a word found no more (or empty).
    std::vector<std::size_t> next(words.size());
    for (std::size_t w = 0; w < words.size(); ++w)
        next[w] = words[w].empty() ? std::string::npos : FindNoCase(text, words[w]);
    std::string marked;
    std::size_t at = 0;
    for (;;) {
        std::size_t best = std::string::npos;
        std::size_t chosen = 0;
        // Picks the earliest next match, and on a tie the longer word; with words "AB" and "ABC"
        // in "xabcx" both start at 1, so "ABC" is chosen.
        for (std::size_t w = 0; w < words.size(); ++w) {
            // A start before at lies inside the text just replaced; in the example "AB" at 1 is
            // looked for again from 4 and is not found.
            if (next[w] != std::string::npos && next[w] < at) // overlapped by the last one replaced
                next[w] = FindNoCase(text, words[w], at);
            if (next[w] < best || (next[w] == best && next[w] != std::string::npos &&
                                   words[w].size() > words[chosen].size())) {
                best = next[w];
                chosen = w;
            }
        }
        if (best == std::string::npos)
            break;
        // The word is written as given, not as the text spelled it, so the text's own case is lost
        // in each match.
        marked.append(text.substr(at, best - at))
            .append(MarkerHighlightStart)
            .append(words[chosen])
            .append(MarkerHighlightEnd);
        at = best + words[chosen].size();
        next[chosen] = FindNoCase(text, words[chosen], at);
    }
    // This holds only when nothing was marked, because a found word is never empty and so moves at
    // past 0.
    if (at == 0)
        return std::string(text);
    marked.append(text.substr(at));
    return marked;
}

} // namespace mirtovan
