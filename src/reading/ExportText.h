// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The export of a book as a plain-text file: one block per hadith record and the whole file around them.

#include "data/BookList.h"
#include "data/CollectionCatalogue.h"
#include "data/IndexTitles.h"
#include "data/LineList.h"

#include <string>
#include <string_view>

namespace mirtovan {

// The plain-text block of one record, lines joined by CR LF: a heading, its underline of dashes (one longer),
// the chapter or section line where the collection has one, and the text with the marker's highlight
// removed. Chapter and section titles come from index; an unknown Shahi Muslim or Maliks Muwatta title
// puts "Chapter : Unknown." or "Section : Unknown." in place of the heading. Throws std::runtime_error for a
// Fiqh-us-Sunnah record whose volume is not a number. Empty for an id outside 1..7. A record of an imported
// collection (imported) leaves out the volume, chapter, section and narrator it has no value for and keeps
// its hadith number, and its text is ImportedPlainText's.
std::string RecordPlainText(CollectionId collection, std::string_view record, const IndexPage& index,
                            std::string_view marker, bool imported = false);

// "dd" + separator + "mm" + separator + "yyyy", the separator being the user's locale's date separator.
std::string ExportDate(int day, int month, int year, std::string_view separator);

// The whole export file of book `bookNumber` (decimal) holding these records: the notice box, the maker's
// line, the headings, each record's block followed by two empty lines, the total, the generator line and
// "Date : " + dateText + ".". Every line ends with CR LF; the text is converted to UTF-8 for the desktop's
// editors, references decoded for an imported collection. Throws as RecordPlainText does.
std::string ExportFileBytes(const BookList& books, const std::string& bookNumber, const LineList& records,
                            const IndexPage& index, std::string_view marker, std::string_view dateText);

} // namespace mirtovan
