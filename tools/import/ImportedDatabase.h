// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The resources of the plug-in database made from a dataset: the book pages (one record per hadith, in the
// file's order), the database's own book list ("books"), the information page, and the empty index pages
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

// The information page: the dataset's title, author and introduction, and where and when it came from.
std::string ImportedInformationPage(const Dataset& dataset, const ImportSource& source);

} // namespace mirtovan
