// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A collection's bookmarks: up to twenty hadith keys ("003 : 077") kept as the text values Bookmark1 to
// Bookmark20 under the collection's bookmark sub-key. The list, its captions and the values to store, as pure
// functions; reading and writing the registry is the caller's.

#include "data/LineList.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirtovan {

inline constexpr int MaximumBookmarks = 20;

inline constexpr std::string_view BookmarkLimitMessage =
    "Unable to add bookmark. A maximum of 20 bookmarks are allowed.";
inline constexpr std::string_view BookmarkPresentMessage =
    "Unable to add bookmark. Bookmark is already present.";

using BookmarkValue = std::pair<std::string, std::string>; // value name, text

// "Bookmark" + slot, the slot counted from 1.
std::string BookmarkValueName(int slot);

// The list read from the stored values, given in slot order (values[0] is Bookmark1; missing values are
// empty): each trimmed of blanks, empty ones skipped so gaps close up.
LineList BookmarksFromValues(const std::vector<std::string>& values);

// The menu caption of a key: "Book " + the text before its colon + "... Hadith " + the text after it, blanks
// kept ("003 : 077" gives "Book 003 ... Hadith  077").
std::string BookmarkCaption(std::string_view key);

// The delete dialog's entries: each bookmark's caption with every "&" removed, in list order.
LineList BookmarkDeleteChoices(const LineList& bookmarks);

// Appends the key unless the list is full or already holds it (both compared trimmed of blanks); then
// returns the information message to show and leaves the list unchanged.
std::optional<std::string_view> AddBookmark(LineList& bookmarks, std::string_view key);

// The values an add stores: one per entry, Bookmark1 onwards; later values are left as they are.
std::vector<BookmarkValue> SavedBookmarkValues(const LineList& bookmarks);

// The values a delete stores: all twenty, the entries first and empty text in the free slots.
std::vector<BookmarkValue> RewrittenBookmarkValues(const LineList& bookmarks);

// The book of a key: the text before its colon, trimmed, as a number; nullopt when it is not one.
std::optional<int> BookmarkBook(std::string_view key);

} // namespace mirtovan
