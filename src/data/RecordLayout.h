// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hadith records: one line of a book page, fields separated by "|", the last field taking the rest of the
// line.

#include "data/CollectionCatalogue.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

// Splits a line into N fields. Fields 1 to N - 1 are taken in turn before the next "|" (empty once no "|" is
// left); field N is whatever remains, "|" characters included. Never fails.
std::array<std::string, 3> SplitRecord3(std::string_view line);
std::array<std::string, 4> SplitRecord4(std::string_view line);
std::array<std::string, 5> SplitRecord5(std::string_view line);

// The record split into the collection's number of fields (4 or 5); empty for an id outside 1..7.
std::vector<std::string> SplitRecord(CollectionId id, std::string_view line);

// The same fields as views into the line, without a copy: Count is 4 or 5, 0 for an id outside 1..7.
struct RecordFields {
    std::array<std::string_view, 5> Field{};
    std::size_t Count = 0;

    std::string_view operator[](std::size_t i) const { return Field[i]; }
    std::string_view Last() const { return Field[Count - 1]; }
};
RecordFields SplitRecordFields(const CollectionInfo& collection, std::string_view line);
RecordFields SplitRecordFields(CollectionId id, std::string_view line);

// The record's hadith key: its unit field, " : " and its number field, as the record stores them
// (for example "003 : 077"). Empty for an id outside 1..7; a missing field counts as empty.
std::string HadithKey(CollectionId id, const std::vector<std::string>& fields);

// The name of a Fiqh-us-Sunnah volume (1..5) as pages and exports write it after "Volume " and the number:
// " : Purification and Prayer."; empty for any other volume.
std::string_view FiqhVolumeTitle(int volume);

} // namespace mirtovan
