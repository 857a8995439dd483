// SPDX-License-Identifier: GPL-3.0-or-later
#include "CollectionNames.h"

#include "data/TextRoutines.h"

namespace mirtovan {

std::string CollectionAlias(CollectionId id) {
    // If "32." is absent, find gives npos and substr keeps the whole file name. Each byte is then
    // lowered, so "Bukhari32.dll" becomes "bukhari".
    const std::string_view file = FindCollection(id)->LibraryFile;
    std::string alias;
    for (const char c : file.substr(0, file.find("32.")))
        alias += LowerChar(c);
    return alias;
}

CollectionId CollectionByName(std::string_view name) {
    // Catalogue order decides: the first collection whose alias or plain name matches wins.
    for (CollectionId id = FirstCollectionId; id <= LastCollectionId; ++id)
        if (SameText(name, CollectionAlias(id)) || SameText(name, FindCollection(id)->PlainName))
            return id;
    return NoCollectionId;
}

} // namespace mirtovan
