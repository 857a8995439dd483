// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every per-collection constant of the seven collections, in one table keyed by CollectionId.
// No other file spells a per-collection constant again: look it up here.

#include <string_view>

namespace mirtovan {

using CollectionId = int; // 0 none, 1..7 the collections below

inline constexpr CollectionId NoCollectionId = 0;
inline constexpr CollectionId FirstCollectionId = 1;
inline constexpr CollectionId LastCollectionId = 7;
inline constexpr CollectionId ShahiBukhari = 1;
inline constexpr CollectionId ShahiMuslim = 2;
inline constexpr CollectionId MaliksMuwatta = 3;
inline constexpr CollectionId AbuDawud = 4;
inline constexpr CollectionId ShamaailTirmidhi = 5;
inline constexpr CollectionId FiqhUsSunnah = 6;
inline constexpr CollectionId Extras = 7;

// How a collection's chapter or section titles are kept in index pages.
enum class IndexPageKind {
    None,         // no index pages
    PerBookLines, // "index" + book number; line k - 1 is the title of chapter k
    OneLines,     // one "index"; line k - 1 is the title of section k
    OneNamed,     // one "index" of name=title lines, names compared without regard to case
};

struct CollectionInfo {
    CollectionId Id;
    // Names
    std::string_view PlainName;
    std::string_view WindowCaption;
    std::string_view TreeCaption;
    std::string_view PageHeaderName;
    std::string_view ExportHeading;
    std::string_view SearchResultLabel;
    std::string_view SubjectPrefix; // begins mail subjects and goto result labels; holds a "|"
    // Unit terms
    std::string_view PageHeaderUnit;
    std::string_view ExportUnit;
    std::string_view GotoUnit;
    // Files, resources and numbers
    std::string_view LibraryFile;
    std::string_view ResourcePrefix;
    IndexPageKind IndexKind;
    std::string_view StaticPage;
    std::string_view BookmarkSubKey;
    int BookCount;
    int RecordFields;
    // Hadith key: record fields (from 1) joined by " : ", and the width its number is padded to (0: as
    // typed).
    int KeyUnitField;
    int KeyNumberField;
    int KeyNumberWidth;
    // Widths passed to ShortBookTitle by each list that shows book titles.
    int TreeTitleWidth;
    int ScopeListTitleWidth;
    int ResultsListTitleWidth;
    int ResultViewTitleWidth;
    int ReportTitleWidth;
};

// The row of a collection; the "none" row for 0; nullptr outside 0..7.
const CollectionInfo* FindCollection(CollectionId id);

// True for the ids of the seven collections, 1..7.
constexpr bool IsCollection(CollectionId id) {
    return id >= FirstCollectionId && id <= LastCollectionId;
}

} // namespace mirtovan
