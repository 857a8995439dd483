// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader needs of a book's page beyond its bytes, given in the page's document after it has
// loaded, so that the page served stays the same byte for byte.

#include <QString>

namespace mirtovan {

// A script for the program's own script world: each hadith's heading becomes a heading (level 2) that a screen
// reader can jump between, and the marker picture beside it, whose alternative text repeats the whole
// reference the heading reads, becomes presentation only, which a screen reader passes over.
QString HadithStructureScript();

} // namespace mirtovan
