// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading a plug-in database's page resources into line lists. Each loader empties its list first; with no
// database open (handle 0) or no page of that kind in the collection it returns false without a message;
// when the page cannot be loaded it shows its error message and returns false with the list left empty.

#include "data/CollectionCatalogue.h"
#include "data/IndexTitles.h"
#include "data/LineList.h"
#include "platform/ResourceModule.h"

#include <string>

namespace mirtovan {

// The book page ResourcePrefix + number; the number is used as given (callers pass the decimal book number).
bool LoadBookPage(ModuleHandle module, CollectionId collection, const std::string& number, LineList& lines);
// The same page as its text, for a caller that walks its lines in place (ForEachLine).
bool LoadBookPageText(ModuleHandle module, const CollectionInfo& collection, const std::string& number,
                      std::string& text);
bool LoadBookPageText(ModuleHandle module, CollectionId collection, const std::string& number,
                      std::string& text);

// The information page ResourcePrefix + "0".
bool LoadInformationPage(ModuleHandle module, CollectionId collection, LineList& lines);

// "index" + book for per-book index pages, "index" for collections with one index page (book ignored);
// collections without index pages have none.
bool LoadIndexPage(ModuleHandle module, const CollectionInfo& collection, int book, IndexPage& index);
bool LoadIndexPage(ModuleHandle module, CollectionId collection, int book, IndexPage& index);

} // namespace mirtovan
