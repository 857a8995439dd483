// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hadith quoted with its citation, for pasting into the reader's own notes: as plain text, and as HTML
// keeping the record's own markup. Text is Windows-1252 bytes.

#include "data/BookList.h"
#include "data/CollectionCatalogue.h"

#include <string>
#include <string_view>

namespace mirtovan {

struct HadithCitation {
    std::string PlainText; // the citation line, the reference line and the text as plain text; LF line ends
    std::string Html; // the citation as a bold paragraph, the reference line's paragraph, the record's markup
};

// "Shahi Bukhari, Book 3, Hadith 144": the collection's plain name, its unit term ("Chapter" for Shamaa-il
// Tirmidhi) with the record's book, and its hadith number, as PlaceOfHadith gives them. Empty for an id
// outside 1..7.
std::string CitationLine(CollectionId collection, std::string_view record);

// The citation of a record of the open collection: the citation line, then the hadith as its mail quotes it.
HadithCitation CiteHadith(const BookList& books, std::string_view record);

// Text with the characters that HTML gives a meaning (& < > ") written as entities.
std::string EscapeHtml(std::string_view text);

} // namespace mirtovan
