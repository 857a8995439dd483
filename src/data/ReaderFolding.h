// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stored records and the reader's typed text in the folded form of the reader's matching rule
// (data/ReaderCharacters.h): a record folds to what its page shows, tags left out (those that end or break
// a line as a blank), entities and references as the characters they stand for; a run of blanks folds to one,
// and none is kept at either end.
// A text typed by the reader holds no markup: "&amp;" typed is five characters, found where a page shows
// them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

// Appends the folded form of a stored record (Windows-1252 HTML) to folded. It holds no line feed, so a line
// feed can separate folded records.
void FoldStoredText(std::string_view stored, std::string& folded);

// The folded form of text the reader typed (UTF-8; a byte that is not UTF-8 is read as Windows-1252), with
// no blank at either end.
std::string FoldTypedText(std::string_view typed);

// What a piece of a stored record is to a match.
enum class PieceRole : unsigned char {
    Text, // a character, folded or not
    Mark, // a mark, which belongs to the letter before it
    Tag,  // a tag, which a highlight never covers
};

// Bytes [Begin, End) of the record (a record is a line of a page resource, far below 4 GiB).
struct TracedPiece {
    std::uint32_t Begin = 0;
    std::uint32_t End = 0;
    PieceRole Role = PieceRole::Text;
};

// Pieces [First, Last] of a traced text.
struct PieceSpan {
    std::uint32_t First = 0;
    std::uint32_t Last = 0;
    bool operator<(const PieceSpan& other) const { return First < other.First; }
};

// A text folded, with the piece of the text that each folded byte comes from.
struct TracedFold {
    std::string Folded;
    std::vector<TracedPiece> Pieces;        // the text's pieces in order, covering it whole
    std::vector<std::uint32_t> PieceOfByte; // for each byte of Folded, its piece's index in Pieces

    // The pieces that folded bytes [at, at + size) come from (size > 0), with the marks that follow them.
    PieceSpan SpanOf(std::size_t at, std::size_t size) const;
};

TracedFold FoldStoredTextTraced(std::string_view stored);

// Plain text as a page shows it (UTF-16, as the browser gives it; a lone surrogate reads as U+FFFD) folded,
// traced to its pieces: one per character, Begin and End counted in UTF-16 code units. It has no tags.
TracedFold FoldPlainTextTraced(std::u16string_view text);

} // namespace mirtovan
