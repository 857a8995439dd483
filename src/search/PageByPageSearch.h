// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A search that is run once and keeps nothing, for a caller that searches and ends (the companion): each book
// page is read in turn, upper-cased into one buffer used again for every page, and scanned in place. It finds
// exactly what a search of the whole store finds, in the same order, without building the store.

#include "data/BookList.h"
#include "platform/ResourceModule.h"

#include <functional>
#include <string_view>

namespace mirtovan {

// Calls found(record) for every record of the collection of books that holds upperText (upper-cased by
// SearchUpperCase), in the order of the pages and their lines; with book above 0 only the records whose book
// field is that number. The record is as the search store holds it, valid during the call. False when a page
// cannot be loaded: the loader has shown its message, and the search stops there.
bool SearchPageByPage(ModuleHandle library, const BookList& books, std::string_view upperText, int book,
                      const std::function<void(std::string_view record)>& found);

} // namespace mirtovan
