// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/BookTitles.h"

#include "data/TitleTables.h"

#include <algorithm>
#include <optional>

namespace mirtovan {
namespace {

// Any index outside the table, negative ones included, gives nullopt, so callers can tell a
// missing entry from an empty title.
std::optional<std::string_view> Entry(std::span<const std::string_view> table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        return std::nullopt;
    return table[static_cast<std::size_t>(index)];
}

// The zero-based index of Shahi Muslim's book 35.
constexpr int MuslimRemembranceIndex = 34;

} // namespace

std::string BookTitle(CollectionId id, int index) {
    return std::string(Entry(FullTitleTable(id), index).value_or(std::string_view()));
}

std::string ShortBookTitle(CollectionId id, int index, int width) {
    const std::optional<std::string_view> title =
        id == ShamaailTirmidhi ? Entry(ShortChapterTitleTable(), index) : Entry(FullTitleTable(id), index);
    if (!title)
        return id == ShamaailTirmidhi ? std::string() : std::string("Not Known");
    if (static_cast<int>(title->size()) <= width)
        return std::string(*title);
    // For example, width 20 at index 34 of Shahi Muslim with a longer title keeps 19 characters
    // and adds "..."; a width of 0 or less keeps nothing and gives "..." alone.
    const int kept = (id == ShahiMuslim && index == MuslimRemembranceIndex) ? width - 1 : width;
    return std::string(title->substr(0, static_cast<std::size_t>(std::max(kept, 0)))) + "...";
}

} // namespace mirtovan
