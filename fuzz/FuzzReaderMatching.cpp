// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's matching rule on any record and any typed text: the input's first byte chooses whole text or
// all words, the rest up to the first line feed is the typed text and the rest after it the stored record.
// Every fold is well-formed, the highlight ranges are in order, apart, and on whole pieces outside tags, and
// marking them changes nothing that the page shows.

#include "data/ReaderFolding.h"
#include "data/ReaderHighlight.h"
#include "data/ReaderQuery.h"
#include "data/StoredTextReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace mirtovan;

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// One-byte codes, or a first byte of 0xF0..0xFF and three of 0xC0..0xEF; no line feed.
void RequireWellFormed(std::string_view folded) {
    for (std::size_t i = 0; i < folded.size();) {
        const auto byte = static_cast<unsigned char>(folded[i]);
        Require(byte != '\n' && !(byte >= 0xC0 && byte <= 0xEF));
        if (byte < 0xF0) {
            ++i;
            continue;
        }
        Require(i + 4 <= folded.size());
        for (std::size_t k = 1; k < 4; ++k)
            Require(static_cast<unsigned char>(folded[i + k]) >= 0xC0 &&
                    static_cast<unsigned char>(folded[i + k]) <= 0xEF);
        i += 4;
    }
}

std::string Folded(std::string_view stored) {
    std::string folded;
    FoldStoredText(stored, folded);
    return folded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const QueryWords words = (data[0] & 1) ? QueryWords::AllWords : QueryWords::WholeText;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = std::min(input.find('\n'), input.size());
    const std::string_view typed = input.substr(0, split);
    const std::string_view stored = input.substr(std::min(split + 1, input.size()));

    const ReaderQuery query(typed, words);
    for (const std::string& word : query.Words()) {
        RequireWellFormed(word);
        Require(!word.empty() && word.front() != ' ' && word.back() != ' ');
    }
    const std::string folded = Folded(stored);
    RequireWellFormed(folded);
    const TracedFold traced = FoldStoredTextTraced(stored);
    Require(traced.Folded == folded && traced.PieceOfByte.size() == folded.size());

    // Where the pieces begin and end, and how many bytes of tags come before each place.
    std::vector<bool> edge(stored.size() + 1, false);
    std::vector<std::size_t> tagBytesBefore(stored.size() + 1, 0);
    edge[0] = true;
    for (StoredTextReader reader(stored); !reader.AtEnd();) {
        const StoredPiece piece = reader.Next();
        Require(edge[piece.Begin] && piece.End > piece.Begin && piece.End <= stored.size());
        edge[piece.End] = true;
        const bool tag = piece.Kind != PieceKind::Character;
        for (std::size_t i = piece.Begin; i < piece.End; ++i)
            tagBytesBefore[i + 1] = tagBytesBefore[i] + (tag ? 1 : 0);
    }

    const std::vector<SourceRange> ranges = FindMatchRanges(stored, query);
    // A record that holds every word has ranges; one that does not hold the whole text has none.
    const bool matches = query.Matches(folded);
    Require(!matches || !ranges.empty());
    Require(matches || words == QueryWords::AllWords || ranges.empty());
    std::size_t previousEnd = 0;
    for (const SourceRange& range : ranges) {
        Require(range.Begin < range.End && range.End <= stored.size());
        Require(&range == &ranges.front() || range.Begin > previousEnd);
        Require(edge[range.Begin] && edge[range.End]);
        Require(tagBytesBefore[range.End] == tagBytesBefore[range.Begin]);
        previousEnd = range.End;
    }
    Require(MarkRanges(stored, ranges, "", "") == stored);
    Require(Folded(MarkRanges(stored, ranges, "<b><font color=\"red\">", "</b></font>")) == folded);
    return 0;
}
