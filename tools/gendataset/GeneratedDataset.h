// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A collection in the open hadith dataset's published schema, generated from small vocabularies of our own:
// English prose with transliterated names in their marks, "&" and "<", hard line breaks and paragraphs, and
// Arabic with its full marks. It carries the dataset's oddities too: an introduction numbered 0, entries with
// Arabic alone (section headings), narrator lines that are sentences and empty ones. The same shape gives the
// same bytes on every run. Its texts are not hadith; its introduction says so.

#include <string>

namespace mirtovan {

struct DatasetShape {
    int Hadiths = 600;
    int Books = 12; // numbered 1..Books, and an introduction numbered 0 before them
    std::string Title = "Sahih al-Bukhari";
};

// The collection file's JSON, pretty-printed as the dataset publishes it.
std::string GenerateDatasetJson(const DatasetShape& shape);

} // namespace mirtovan
