// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dataset's hadith as one record of its collection's layout (see the README's table of fields). The book
// and the number come from the dataset, narrator and text from its English; a field the dataset has no source
// for (Shahi Bukhari's volume, Shahi Muslim's and Abu Dawud's chapter, Maliks Muwatta's section) stays empty.
// The narrator field holds the narrator's name ("Narrated " and a closing ":" taken off the dataset's line);
// layouts without a narrator field begin the text with the narrator's line as the dataset writes it.

#include "Dataset.h"
#include "data/CollectionCatalogue.h"

#include <string>

namespace mirtovan {

// The record of an importable collection (IsImportable); placeInBook counts the book's hadiths from 1
// (Shamaa-il Tirmidhi's hadith in the chapter).
std::string ImportedRecord(CollectionId collection, const DatasetHadith& hadith, int placeInBook);

} // namespace mirtovan
