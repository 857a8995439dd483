// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/PageTextFind.h"

#include "data/ReaderFolding.h"
#include "data/ReaderQuery.h"

namespace mirtovan {

std::vector<SourceRange> FindPageTextMatches(std::u16string_view text, std::string_view typed) {
    std::vector<SourceRange> matches;
    // Built as one whole-text word, so only the first entry of Words() is searched for; a query
    // that folds to nothing gives no matches.
    const ReaderQuery query(typed, QueryWords::WholeText);
    if (query.Empty())
        return matches;
    const std::string& word = query.Words().front();
    const TracedFold traced = FoldPlainTextTraced(text);
    std::size_t nextPiece = 0; // a match starting in a piece already covered (the "s" of "ß") is none
    for (std::size_t at = traced.Folded.find(word); at != std::string::npos;) {
        const PieceSpan span = traced.SpanOf(at, word.size());
        // A hit that begins inside a piece already covered by the last match is skipped, and the
        // search resumes one byte later.
        if (span.First < nextPiece) {
            at = traced.Folded.find(word, at + 1);
            continue;
        }
        matches.push_back({traced.Pieces[span.First].Begin, traced.Pieces[span.Last].End});
        nextPiece = span.Last + 1;
        // The search resumes after the match's end, so matches never overlap.
        at = traced.Folded.find(word, at + word.size());
    }
    return matches;
}

} // namespace mirtovan
