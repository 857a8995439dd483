// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the search says about one matched record: its line in the results list, where Goto takes it and the
// mail that Email sends. Records are given as stored; an id outside 1..7 gives empty texts.

#include "data/BookList.h"
#include "data/CollectionCatalogue.h"

#include <optional>
#include <string>
#include <string_view>

namespace mirtovan {

// The record's line in the results list, for example "Volumn 1. Book 1. Revelation. Hadith 1.".
std::string ResultLine(const BookList& books, std::string_view record);

// Takes a result line piece by piece, so that a caller that writes many lines need not build each one: the
// texts as the line holds them, and where the book's short title goes, its index (TitleIndexOf of the
// record's book field).
class ResultLinePieces {
public:
    virtual void Text(std::string_view text) = 0;
    virtual void Title(int index) = 0;

protected:
    ~ResultLinePieces() = default;
};

// The pieces of the record's line in the results list, in order; nothing for an id outside 1..7.
// leaveOutEmpty (imported collections) leaves out a volume the record has no value for.
void ComposeResultLine(CollectionId collection, std::string_view record, ResultLinePieces& pieces,
                       bool leaveOutEmpty = false);

// What a result line of a search of every collection begins with: the collection's name, "Shahi Muslim: ".
std::string CollectionLinePrefix(CollectionId collection);

// Where Goto goes: the book (unit) number, and the heading line that the book's page writes above the
// record, which the main window looks for once the page is shown.
struct ResultGotoTarget {
    int Book = 0;
    std::string FindText;
};

// Nothing when the record's book field is not a decimal whole number (there is no page to go to).
std::optional<ResultGotoTarget> ResultGoto(const BookList& books, std::string_view record);

// The mail text of the record: subject, "|", the mail's heading line, "|", the record text as stored.
std::string ResultMailText(const BookList& books, std::string_view record);

// Title lookups and numbers of result texts: a field read as a decimal whole number minus 1, -1 when it is
// not one, so that the title is the collection's unknown title; and the field read and written back in
// decimal ("01" gives "1"), or the field as stored when it is not a number.
int TitleIndexOf(std::string_view field);
std::string NumberText(std::string_view field);

} // namespace mirtovan
