// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names a command line gives a collection: its plain name or a short alias, in any case.

#include "data/CollectionCatalogue.h"

#include <string>
#include <string_view>

namespace mirtovan {

// The alias: the plug-in database's file name without "32.dll", in small letters ("bukhari", "extras").
std::string CollectionAlias(CollectionId id);

// The collection whose alias or plain name equals name without regard to case; NoCollectionId for none.
CollectionId CollectionByName(std::string_view name);

} // namespace mirtovan
