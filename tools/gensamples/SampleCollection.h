// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One generated sample collection: the text of every page resource of its plug-in database.

#include "data/CollectionCatalogue.h"

#include <string>
#include <vector>

namespace mirtovan {

struct SampleResource {
    std::string Name;  // the resource name, such as "sb1" or "index"
    std::string Bytes; // CR LF line ends
};

struct SampleCollection {
    std::string Folder; // the plug-in database's file name without ".dll", such as "Bukhari32"
    std::vector<SampleResource> Resources;
    int Records = 0;
};

// The sample collection of a collection (1..7). The same id always gives the same bytes.
SampleCollection BuildSampleCollection(CollectionId id);

} // namespace mirtovan
