// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/TextMarker.h"

#include "data/TextRoutines.h"

#include <algorithm>
#include <array>

namespace mirtovan {

bool IsExtrasRefusedMarker(std::string_view marker) {
    static constexpr std::array<std::string_view, 5> Refused{"FON", "FONT", "COL", "COLO", "COLOR"};
    return std::find(Refused.begin(), Refused.end(), marker) != Refused.end();
}

bool TextMarkerAccepted(CollectionId collection, std::string_view text) {
    if (collection == Extras)
        return !IsExtrasRefusedMarker(StoredMarker(text));
    const std::size_t length = TrimBlanks(text).size();
    return length == 0 || length > 2;
}

std::string StoredMarker(std::string_view text) {
    return UpperCase(TrimBlanks(text));
}

std::optional<std::string> ChangedMarker(std::string_view current, std::string_view dialogText,
                                         bool closedByOk) {
    if (!closedByOk)
        return std::nullopt;
    std::string marker = StoredMarker(dialogText);
    if (marker == current)
        return std::nullopt;
    return marker;
}

std::string MarkerForCollection(CollectionId collection, std::string_view marker) {
    if (collection == Extras && IsExtrasRefusedMarker(marker))
        return {};
    return std::string(marker);
}

} // namespace mirtovan
