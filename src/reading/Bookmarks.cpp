// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/Bookmarks.h"

#include "data/TextRoutines.h"

#include <algorithm>

namespace mirtovan {

// Slot 3 gives "Bookmark3".
std::string BookmarkValueName(int slot) {
    return "Bookmark" + std::to_string(slot);
}

LineList BookmarksFromValues(const std::vector<std::string>& values) {
    LineList bookmarks;
    for (const std::string& value : values) {
        std::string key = TrimBlanks(value);
        if (!key.empty())
            bookmarks.push_back(std::move(key));
    }
    return bookmarks;
}

std::string BookmarkCaption(std::string_view key) {
    return "Book " + ExtractField(key, ':', 1) + "... Hadith " + ExtractField(key, ':', 2);
}

LineList BookmarkDeleteChoices(const LineList& bookmarks) {
    LineList choices;
    for (const std::string& key : bookmarks) {
        std::string caption = BookmarkCaption(key);
        std::erase(caption, '&');
        choices.push_back(std::move(caption));
    }
    return choices;
}

std::optional<std::string_view> AddBookmark(LineList& bookmarks, std::string_view key) {
    // The limit is checked before duplicates, so a full list reports the limit even for a key it
    // already holds.
    if (bookmarks.size() >= MaximumBookmarks)
        return BookmarkLimitMessage;
    const std::string trimmedKey = TrimBlanks(key);
    if (std::any_of(bookmarks.begin(), bookmarks.end(),
                    [&trimmedKey](const std::string& entry) { return TrimBlanks(entry) == trimmedKey; }))
        return BookmarkPresentMessage;
    // The key is stored as given, untrimmed, while the comparison above uses trimmed text.
    bookmarks.emplace_back(key);
    return std::nullopt;
}

std::vector<BookmarkValue> SavedBookmarkValues(const LineList& bookmarks) {
    std::vector<BookmarkValue> values;
    // Entries map to slots in list order, so three bookmarks give Bookmark1 to Bookmark3.
    for (std::size_t i = 0; i < bookmarks.size(); ++i)
        values.emplace_back(BookmarkValueName(static_cast<int>(i) + 1), bookmarks[i]);
    return values;
}

std::vector<BookmarkValue> RewrittenBookmarkValues(const LineList& bookmarks) {
    std::vector<BookmarkValue> values;
    // Always twenty values: with 18 bookmarks, Bookmark19 and Bookmark20 get empty text. That
    // clears the slots the deleted entries held, and BookmarksFromValues skips them.
    for (int slot = 1; slot <= MaximumBookmarks; ++slot) {
        const auto index = static_cast<std::size_t>(slot - 1);
        values.emplace_back(BookmarkValueName(slot),
                            index < bookmarks.size() ? bookmarks[index] : std::string());
    }
    return values;
}

std::optional<int> BookmarkBook(std::string_view key) {
    int book = 0;
    // The book field is trimmed before parsing, so "003 : 077" gives 3.
    if (!TryParseInt(Trim(ExtractField(key, ':', 1)), book))
        return std::nullopt;
    return book;
}

} // namespace mirtovan
