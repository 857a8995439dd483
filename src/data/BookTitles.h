// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Book, chapter and section titles of the collections' units, whole or cut to a width.

#include "data/CollectionCatalogue.h"

#include <string>

namespace mirtovan {

// The full title of unit index + 1 of the collection; empty for an index outside the collection's table.
std::string BookTitle(CollectionId id, int index);

// The title cut to width characters followed by "..." when it is longer than width (Shahi Muslim's book 35
// keeps one character fewer, so no blank stands before the dots at the tree's width). Shamaa-il Tirmidhi uses
// its short chapter titles and gives empty text for an unknown index; every other collection gives
// "Not Known".
std::string ShortBookTitle(CollectionId id, int index, int width);

} // namespace mirtovan
