// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hadith keys and references as the multi-purpose dialog reads them, the lookup of a key in the open plug-in
// database and the three-part mail text of a record. Text is Windows-1252 bytes.
//
// A key names a record inside a book page: "003 : 077". A reference is the padded book, "|" and the key:
// "003|003 : 077". A mail text is subject, "|", reference line, "|", the record's text (HTML as stored).

#include "data/BookList.h"
#include "data/CollectionCatalogue.h"
#include "platform/ResourceModule.h"

#include <optional>
#include <string>
#include <string_view>

namespace mirtovan {

// The reference typed as book and number separated by a comma, a colon or a blank (the first of these kinds
// that the text holds). Empty when there is no separator, or the book is not a number in 1..BookCount (no
// upper bound for collection 0). With no number: the book in decimal followed by "|?". Otherwise the book is
// padded to 3 digits and a numeric number to the collection's key width (Fiqh-us-Sunnah keeps it as typed,
// collection 0 does not pad); a number that is not numeric stays as typed.
std::string ParseReference(const BookList& books, std::string_view text);

// The first record of the book page named by the key's book whose hadith key equals the key exactly. The
// page is read afresh and silently; no database (0), no number in the key, an unreadable page or no match
// give nullopt.
std::optional<std::string> FindHadithRecord(ModuleHandle database, const BookList& books,
                                            std::string_view key);

// True when FindHadithRecord finds the key's record. When mailText is given and the record is found, it
// receives ComposeMailText of it.
bool FindHadith(ModuleHandle database, const BookList& books, std::string_view key,
                std::string* mailText = nullptr);

// The mail text of one record of the collection; empty for an id outside 1..7.
std::string ComposeMailText(const BookList& books, std::string_view record);

// A record's book and hadith number as its hadith key holds them, in decimal without the key's leading zeros:
// the numbers that Goto Hadith takes to find it again. A field that is not a number stays as stored.
struct HadithPlace {
    std::string Book;
    std::string Number;
};
HadithPlace PlaceOfHadith(CollectionId collection, std::string_view record);

} // namespace mirtovan
