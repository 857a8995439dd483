// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text marker's highlight on the record texts of a book page. Set up once for a page.
// - An original collection: every occurrence of the marker, letters compared without regard to case, is
//   replaced by the marker as stored, in red bold.
// - An imported collection: every match of the marker by the reader's matching rule (data/ReaderHighlight.h)
//   is put between the same red bold markup, the record's own text kept ("abu" marks "Ab&#363;" as it
//   stands), never inside a tag.

#include "data/BookList.h"
#include "data/NoCaseFinder.h"
#include "data/ReaderQuery.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mirtovan {

class MarkerHighlight {
public:
    // Only a marker longer than 2 characters once trimmed of blanks (spaces only) highlights anything; it is
    // looked for as given, blanks included.
    explicit MarkerHighlight(std::string_view marker, MatchingRule rule = MatchingRule::Original);

    bool Applies() const { return Finder.Size() > 0 || Query; }

    // Appends text to out with every occurrence highlighted.
    void AppendMarked(std::string& out, std::string_view text) const;

    // About the bytes that the highlight adds to the parts of text (each record's text of a page), rather
    // more than fewer: what a page reserves for it. Nothing is counted for the reader's rule, which would
    // take a pass as long as marking: such a page grows as it needs.
    std::size_t ExpectedGrowth(std::string_view text) const;

private:
    NoCaseFinder Finder; // of an empty pattern unless the marker highlights by the original rule
    std::string Highlighted;
    std::optional<ReaderQuery> Query; // the Reader rule's marker, when it highlights
};

} // namespace mirtovan
