// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ReaderHighlight.h"

#include "data/ReaderFolding.h"

#include <algorithm>
#include <cstdint>

namespace mirtovan {
namespace {

// The pieces of every occurrence of the words, with the marks after each, in order.
std::vector<PieceSpan> MatchedSpans(const TracedFold& traced, const ReaderQuery& query) {
    std::vector<PieceSpan> spans;
    const std::string_view folded = traced.Folded;
    for (const std::string& word : query.Words())
        for (std::size_t at = folded.find(word); at != std::string_view::npos; at = folded.find(word, at + 1))
            spans.push_back(traced.SpanOf(at, word.size()));
    std::sort(spans.begin(), spans.end());
    return spans;
}

} // namespace

std::vector<SourceRange> FindMatchRanges(std::string_view stored, const ReaderQuery& query) {
    std::vector<SourceRange> ranges;
    if (query.Empty())
        return ranges;
    const TracedFold traced = FoldStoredTextTraced(stored);
    const std::vector<PieceSpan> spans = MatchedSpans(traced, query);
    // The pieces covered, in order: a tag ends a range, and a covered piece after a tag starts a new one.
    bool open = false;
    std::uint32_t next = 0; // the first piece not yet given to a range
    for (const PieceSpan& span : spans) {
        for (std::uint32_t p = std::max(span.First, next); p <= span.Last; ++p) {
            const TracedPiece& piece = traced.Pieces[p];
            if (piece.Role == PieceRole::Tag) {
                open = false;
            } else if (open && ranges.back().End == piece.Begin) {
                ranges.back().End = piece.End;
            } else {
                ranges.push_back({piece.Begin, piece.End});
                open = true;
            }
        }
        next = std::max(next, span.Last + 1);
    }
    return ranges;
}

std::string MarkRanges(std::string_view stored, const std::vector<SourceRange>& ranges,
                       std::string_view start, std::string_view end) {
    std::string marked;
    marked.reserve(stored.size() + ranges.size() * (start.size() + end.size()));
    std::size_t copied = 0;
    for (const SourceRange& range : ranges) {
        marked.append(stored.substr(copied, range.Begin - copied))
            .append(start)
            .append(stored.substr(range.Begin, range.End - range.Begin))
            .append(end);
        copied = range.End;
    }
    return marked.append(stored.substr(copied));
}

std::string MarkMatches(std::string_view stored, const ReaderQuery& query, std::string_view start,
                        std::string_view end) {
    return MarkRanges(stored, FindMatchRanges(stored, query), start, end);
}

} // namespace mirtovan
