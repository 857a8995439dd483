// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages built from search results: the view of one result and the report of all of them, each with the
// search text marked in bold red. P is the application path that the resource library's res:// addresses
// start with; S is the search text of the page (SearchPageText). Text is Windows-1252 bytes.

#include "data/BookList.h"
#include "data/CollectionCatalogue.h"
#include "search/SearchStore.h"

#include <string>
#include <string_view>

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

// The body of the view page of one record, as stored.
std::string BuildViewPage(std::string_view P, std::string_view S, const BookList& books,
                          std::string_view record);

// The body of the report page: the total line, then one block per result, in order, each line ending in
// CR LF.
std::string BuildReportPage(std::string_view P, std::string_view S, const BookList& books,
                            const SearchStore& store, const SearchResults& results);

// A whole page around a view or report body: the plain page head and the page tail.
std::string BuildSearchPage(std::string_view P, std::string_view body);

} // namespace mirtovan
