// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The resources of the plug-in database made from a dataset: the book pages (one record per hadith, in the
// dataset's order), the database's own book lists ("books", and "books_ar" with the Arabic titles), the
// example reference of its Goto prompt ("goto_example"), the information page, and the empty index pages
// that the collection's layout reads (its records name no chapter or section).

#include "Dataset.h"
#include "data/CollectionCatalogue.h"
#include "platform/ResourceDllWriter.h"

#include <functional>
#include <string_view>
#include <vector>

namespace mirtovan {

struct ImportSource {
    std::string_view FileName;   // as the information page names it
    std::string_view ImportDate; // "2026-12-14"
};

// Called after each hadith with the count done and the total.
using ImportProgress = std::function<void(std::size_t done, std::size_t total)>;

std::vector<ResourceEntry> ImportedResources(CollectionId collection, const Dataset& dataset,
                                             const ImportSource& source, const ImportProgress& progress = {});

// A reference that Goto takes to a hadith the collection has: the first hadith of book 2 (of book 1 when
// there is one book), "2:32".
std::string ExampleReference(const Dataset& dataset);

// The information page: the dataset's title (and its Arabic), author and introduction, how its references
// are formed, the chapters that are not where their ids would put them, and where and when it came from.
std::string ImportedInformationPage(const Dataset& dataset, const ImportSource& source);

} // namespace mirtovan
