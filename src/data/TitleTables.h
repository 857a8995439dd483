// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed unit titles of the collections. Entry k, counting from 0, is the title of unit k + 1 and begins
// with its number: "1. Revelation".

#include "data/CollectionCatalogue.h"

#include <span>
#include <string_view>

namespace mirtovan {

// The full-title table of a collection (1..7), as long as its BookCount; empty for any other id.
std::span<const std::string_view> FullTitleTable(CollectionId id);

// Shamaa-il Tirmidhi's short chapter titles, used only for shortened titles.
std::span<const std::string_view> ShortChapterTitleTable();

} // namespace mirtovan
