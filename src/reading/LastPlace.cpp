// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/LastPlace.h"

#include <charconv>

namespace mirtovan {
namespace {

// A whole decimal number, no sign, no blanks.
std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    // from_chars takes no leading blanks or '+'. The end check rejects trailing text such as "3x",
    // and an overflow reports an error; a '-' that it accepts is turned away by value < 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

} // namespace

std::string FormatLastPlace(const LastPlace& place) {
    // Holds no commas of its own, so ParseLastPlace reads the three numbers back.
    return std::to_string(place.Collection) + "," + std::to_string(place.NodePosition) + "," +
           std::to_string(place.ScrollY);
}

std::optional<LastPlace> ParseLastPlace(std::string_view text) {
    const std::size_t first = text.find(',');
    // The second comma is searched for only after the first, so "1,2" has no second one and fails.
    const std::size_t second = first == std::string_view::npos ? first : text.find(',', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const auto collection = ParseCount(text.substr(0, first));
    const auto position = ParseCount(text.substr(first + 1, second - first - 1));
    // Everything after the second comma must be one number, so a fourth field such as "1,2,3,4"
    // fails.
    const auto scroll = ParseCount(text.substr(second + 1));
    if (!collection || !position || !scroll)
        return std::nullopt;
    return LastPlace{*collection, *position, *scroll};
}

std::optional<LastPlace> PlaceToReopen(const std::optional<LastPlace>& remembered,
                                       const ReadingState& state) {
    // IsCollection is checked before LibraryAvailable is indexed, so an out-of-range stored id
    // never reaches the array.
    if (!remembered || !IsCollection(remembered->Collection) ||
        !state.LibraryAvailable[remembered->Collection])
        return std::nullopt;
    return remembered;
}

} // namespace mirtovan
