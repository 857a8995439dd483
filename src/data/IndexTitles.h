// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Chapter and section titles looked up in a collection's index page (loaded by LoadIndexPage).

#include "data/CollectionCatalogue.h"
#include "data/LineList.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace mirtovan {

// A loaded index page: its lines, and the lookup of its named titles, built once when the page is loaded so
// that composing a book takes time in proportion to its records, however long the index is.
class IndexPage {
public:
    IndexPage() = default;
    explicit IndexPage(LineList lines);

    const LineList& Lines() const { return LineValues; }
    void Clear();

    // The line of the first "name=title" whose name equals nameField without regard to case; nullptr when
    // none.
    const std::string* NamedLine(std::string_view nameField) const;

private:
    LineList LineValues;
    std::unordered_map<std::string, std::size_t> FirstLineByName; // names in lower case
};

// The lookups below without a copy, as views into the index page: line k - 1 (nullptr when there is none),
// and the title after the first "=" of the named line (empty when there is none).
const std::string* NumberedIndexLine(const IndexPage& index, std::string_view numberField);
std::string_view NamedIndexTitleView(const IndexPage& index, std::string_view nameField);

// The title of chapter or section k is line k - 1. Fails (nullopt) when the number field is not a decimal
// integer or names no line (k below 1 or beyond the last line); the caller reports that in its own words.
std::optional<std::string> NumberedIndexTitle(const IndexPage& index, std::string_view numberField);

// The title from the first line "name=title" whose name equals the field without regard to case. The name is
// everything before the line's first "=", blanks included; a line without "=" names nothing. Empty when no
// line matches, which is not a failure.
std::string NamedIndexTitle(const IndexPage& index, std::string_view nameField);

// The title of a record's chapter or section by the collection's kind of index page, given the record's
// chapter or section field. nullopt on failure, and for a collection that keeps no titles in index pages.
std::optional<std::string> IndexTitle(CollectionId id, const IndexPage& index, std::string_view keyField);

} // namespace mirtovan
