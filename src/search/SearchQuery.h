// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a search looks for, in the form each matching rule reads. The original databases compare the text
// (or each of its words) as Windows-1252 bytes upper-cased by SearchUpperCase; a database that carries its
// own book list (an imported collection) takes the reader's rule (data/ReaderQuery.h), which matches what
// the page shows: marks, entities and the forms of Arabic letters aside.

#include "data/BookList.h"
#include "data/ReaderQuery.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

class SearchQuery {
public:
    // typed is UTF-8 (bytes that are not well-formed UTF-8 are read as Windows-1252); blanks and control
    // characters at either end are left out.
    SearchQuery(std::string_view typed, QueryWords words = QueryWords::WholeText);

    QueryWords Words() const { return WordsValue; }
    // The trimmed text as typed.
    const std::string& Typed() const { return TypedValue; }

    // For the original rule: the trimmed text in Windows-1252 upper-cased by SearchUpperCase, or each of its
    // words; none when the text holds a character that the code page has no byte for (no original record
    // holds one).
    const std::vector<std::string>& UpperWords() const { return Upper; }
    // The trimmed text in Windows-1252 as the original rule reads it; empty in the case above.
    const std::string& Windows1252Text() const { return SingleByte; }

    // For the reader's rule.
    const ReaderQuery& Reader() const { return ReaderValue; }

    // Whether the query can match nothing by the rule.
    bool MatchesNothing(MatchingRule rule) const;

private:
    QueryWords WordsValue;
    std::string TypedValue;
    std::string SingleByte;
    std::vector<std::string> Upper;
    ReaderQuery ReaderValue;
};

} // namespace mirtovan
