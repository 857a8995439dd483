// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A search that is run once and keeps nothing, for a caller that searches and ends (the companion): each book
// page is read in turn into buffers used again for every page, and matched there by the collection's rule
// (upper-cased and scanned in place for an original database, folded for an imported one). It finds exactly
// what a search of the whole store finds, in the same order, without building the store.

#include "data/BookList.h"
#include "platform/ResourceModule.h"
#include "search/SearchQuery.h"

#include <functional>
#include <string_view>

namespace mirtovan {

// Calls found(record) for every record of the collection of books that matches the query by the
// collection's rule (MatchingRuleOf), in the order of the pages and their lines; with book above 0 only the
// records whose book field is that number. The record is as the search store holds it, valid during the
// call. Nothing is read when the query matches nothing by the rule. False when a page cannot be loaded: the
// loader has shown its message, and the search stops there.
bool SearchPageByPage(ModuleHandle library, const BookList& books, const SearchQuery& query, int book,
                      const std::function<void(std::string_view record)>& found);

} // namespace mirtovan
