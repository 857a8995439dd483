// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text marker's highlight on the record texts of a book page: every occurrence of the marker, letters
// compared without regard to case, replaced by the marker as stored, in red bold. Set up once for a page.

#include "data/NoCaseFinder.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace mirtovan {

class MarkerHighlight {
public:
    // Only a marker longer than 2 characters once trimmed of blanks (spaces only) highlights anything; it is
    // looked for and written as given, blanks included.
    explicit MarkerHighlight(std::string_view marker);

    bool Applies() const { return Finder.Size() > 0; }

    // Appends text to out with every occurrence highlighted, in one pass over text.
    void AppendMarked(std::string& out, std::string_view text) const;

    // About the bytes that the highlight adds to the parts of text (each record's text of a page), rather
    // more than fewer: what a page reserves for it.
    std::size_t ExpectedGrowth(std::string_view text) const;

private:
    NoCaseFinder Finder; // of an empty pattern when the marker highlights nothing
    std::string Highlighted;
};

} // namespace mirtovan
