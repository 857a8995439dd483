// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dataset's hadith as one record of its collection's layout (see the README's table of fields). The book
// and the number come from the dataset, narrator and text from its English, followed by its Arabic; a field
// the dataset has no source for (Shahi Bukhari's volume, Shahi Muslim's and Abu Dawud's chapter, Maliks
// Muwatta's section) stays empty.
//
// A narrator field holds a narrator's name only: the dataset's "Narrated Abu Huraira:" without "Narrated "
// and the colon. A narrator line that is not of that form (a sentence: "Another tradition on the authority of
// Anas has :") begins the text instead, and the field stays empty; layouts without a narrator field begin the
// text with the narrator's line as the dataset writes it.

#include "Dataset.h"
#include "data/CollectionCatalogue.h"

#include <string>
#include <string_view>

namespace mirtovan {

// The Arabic text as a block laid out right to left: a heading for a section heading ("باب ..."), else a
// paragraph. Empty for no text.
std::string ArabicBlock(std::string_view arabic, bool heading);

// The narrator's name in a narrator line of the form "Narrated NAME:"; empty for any other line.
std::string NarratorName(std::string_view narrator);

// The record of an importable collection (IsImportable); placeInBook counts the book's hadiths from 1
// (Shamaa-il Tirmidhi's hadith in the chapter).
std::string ImportedRecord(CollectionId collection, const DatasetHadith& hadith, int placeInBook);

} // namespace mirtovan
