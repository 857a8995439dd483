// SPDX-License-Identifier: GPL-3.0-or-later
#include "CollectionRecognition.h"

#include "data/TextRoutines.h"

#include <filesystem>
#include <string>
#include <utility>

namespace mirtovan {
namespace {

// Words of the title or the file name, in small letters, and their collection. Shamaa-il comes first: its
// title names at-Tirmidhi, whose Jami' is another collection.
constexpr std::pair<std::string_view, CollectionId> NameWords[] = {
    {"shama", ShamaailTirmidhi}, {"bukhari", ShahiBukhari}, {"muslim", ShahiMuslim},
    {"muwatta", MaliksMuwatta},  {"malik", MaliksMuwatta},  {"dawud", AbuDawud},
    {"dawood", AbuDawud},
};

CollectionId ByWords(std::string text) {
    for (char& c : text)
        c = LowerChar(c);
    for (const auto& [word, id] : NameWords)
        if (text.find(word) != std::string::npos)
            return id;
    return NoCollectionId;
}

} // namespace

bool IsImportable(CollectionId id) {
    return id == ShahiBukhari || id == ShahiMuslim || id == MaliksMuwatta || id == AbuDawud ||
           id == ShamaailTirmidhi;
}

CollectionId RecogniseCollection(const Dataset& dataset, std::string_view fileName) {
    if (const CollectionId byTitle = ByWords(dataset.Title))
        return byTitle;
    const std::filesystem::path path(fileName);
    if (const CollectionId byName = ByWords(path.filename().string()))
        return byName;
    // A chapter file ("bukhari/12.json") or a folder of them is named by its folder.
    return ByWords(path.parent_path().filename().string());
}

} // namespace mirtovan
