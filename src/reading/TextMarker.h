// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text marker's rules: what the marker dialog accepts, how the marker is stored, when the shown book is
// drawn again, and the words Extras refuses because they would match its pages' own font markup.
//
// The marker is kept in two fields of the reading state. A marker that Windows-1252 can hold is MarkerText,
// exactly as the original collections have always kept it. One that holds a character Windows-1252 lacks
// (Arabic, "ū") is WideMarker, and MarkerText is empty: the original collections, whose texts cannot hold
// such a marker, highlight nothing, and the imported ones find it by the reader's matching rule.

#include "data/CollectionCatalogue.h"
#include "reading/ReadingState.h"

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

// Stores the text the marker dialog closed with (UTF-8) in state: blanks trimmed and in upper case, in
// MarkerText or WideMarker. False, the state unchanged, when the dialog was cancelled or the marker stays the
// same (then the page is not drawn again).
bool ChangeMarker(ReadingState& state, std::string_view dialogText, bool closedByOk);

// The marker as the reader typed it (UTF-8): what the marker dialog shows.
std::string TypedMarker(const ReadingState& state);

// The marker that the open collection's pages highlight: MarkerText for an original collection, TypedMarker
// for an imported one.
std::string MarkerForBooks(const ReadingState& state);

// True for a stored marker that Extras refuses.
bool IsExtrasRefusedMarker(std::string_view marker);

// The marker kept when the collection changes: emptied when Extras is opened with a marker it refuses.
std::string MarkerForCollection(CollectionId collection, std::string_view marker);

} // namespace mirtovan
