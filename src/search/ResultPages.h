// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages built from search results: the view of one result and the report of all of them, each with the
// search text marked in bold red. P is the application path that the resource library's res:// addresses
// start with; S is the search text of the page (SearchPageText). Text is Windows-1252 bytes.

#include "data/BookList.h"
#include "data/CollectionCatalogue.h"
#include "search/ResultMarking.h"
#include "search/SearchStore.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

// The search box's text as the pages show and mark it: blanks and control characters removed from both ends,
// then upper-cased by SearchUpperCase.
std::string SearchPageText(std::string_view searchBoxText);

// Every occurrence of S in text, letters compared without regard to case (accented ones included), replaced
// by S in the red bold highlight; an empty S changes nothing.
std::string SearchHighlight(std::string_view text, std::string_view S);

// The header blocks of the view and the report page: the search text and one more line.
std::string SearchPageHead(std::string_view P, std::string_view S, std::string_view line);
std::string ReportPageHead(std::string_view P, std::string_view S, std::string_view line);

// One titled block.
std::string ResultBlock(std::string_view P, std::string_view heading, std::string_view body);

// The body of the view page of one record, as stored, marked by marking (or, for the original databases'
// search, by S).
std::string BuildViewPage(std::string_view P, const ResultMarking& marking, const BookList& books,
                          std::string_view record);
std::string BuildViewPage(std::string_view P, std::string_view S, const BookList& books,
                          std::string_view record);

// The body of the report page: the total line, then one block per result, in order, each line ending in
// CR LF.
std::string BuildReportPage(std::string_view P, const ResultMarking& marking, const BookList& books,
                            const SearchStore& store, const SearchResults& results);
std::string BuildReportPage(std::string_view P, std::string_view S, const BookList& books,
                            const SearchStore& store, const SearchResults& results);

// One result of a report: its collection's books and marking, and its record as stored.
struct ReportEntry {
    const BookList* Books;
    const ResultMarking* Marking;
    std::string_view Record;
};

// The body of a report over results of any collections: the total line with totalLabel after its count,
// then one block per entry; namingCollections adds each entry's collection to its heading.
std::string BuildReportPage(std::string_view P, std::string_view S, std::string_view totalLabel,
                            const std::vector<ReportEntry>& entries, bool namingCollections);

// A whole page around a view or report body: the plain page head and the page tail.
std::string BuildSearchPage(std::string_view P, std::string_view body);

} // namespace mirtovan
