// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text marker's rules: what the marker dialog accepts, how the marker is stored, when the shown book is
// drawn again, and the words Extras refuses because they would match its pages' own font markup.

#include "data/CollectionCatalogue.h"

#include <optional>
#include <string>
#include <string_view>

namespace mirtovan {

// Whether OK closes the marker dialog with this text. Extras refuses "FON", "FONT", "COL", "COLO" and
// "COLOR" in any case with blanks around; every other collection refuses one or two characters (blanks
// trimmed) and takes an empty text, which switches the marker off.
bool TextMarkerAccepted(CollectionId collection, std::string_view text);

// The marker as stored: blanks trimmed, upper case.
std::string StoredMarker(std::string_view text);

// The new marker after the dialog closed, or nullopt when it stays: the dialog was cancelled, or the stored
// form equals the current marker (then the page is not drawn again).
std::optional<std::string> ChangedMarker(std::string_view current, std::string_view dialogText,
                                         bool closedByOk);

// True for a stored marker that Extras refuses.
bool IsExtrasRefusedMarker(std::string_view marker);

// The marker kept when the collection changes: emptied when Extras is opened with a marker it refuses.
std::string MarkerForCollection(CollectionId collection, std::string_view marker);

} // namespace mirtovan
