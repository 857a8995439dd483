// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of our collections a dataset file holds.

#include "Dataset.h"
#include "data/CollectionCatalogue.h"

#include <string_view>

namespace mirtovan {

// True for the collections the dataset publishes: Shahi Bukhari, Shahi Muslim, Maliks Muwatta, Abu Dawud and
// Shamaa-il Tirmidhi.
bool IsImportable(CollectionId id);

// The collection named by the dataset's English title ("Sahih al-Bukhari", "Muwatta Malik", ...), else by
// the file's name as the dataset names its files ("bukhari.json", "shamail_muhammadiyah.json"), else by
// its folder (the chapter files "bukhari/12.json");
// NoCollectionId when none tells.
CollectionId RecogniseCollection(const Dataset& dataset, std::string_view fileName);

} // namespace mirtovan
