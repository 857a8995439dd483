// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Find in page by the reader's matching rule (data/ReaderCharacters.h), over the text a page shows rather
// than its stored record: case, marks and letter forms ignored, a run of blanks as one.

#include "data/ReaderHighlight.h"

#include <string_view>
#include <vector>

namespace mirtovan {

// Every match of the typed text (UTF-8) in the page's text (UTF-16 code units, as the browser gives it), in
// order and none overlapping another, as the code units it covers: whole characters, with the marks that
// follow its last letter ("abu" covers all of "Abū"). None when the typed text folds to nothing.
std::vector<SourceRange> FindPageTextMatches(std::u16string_view text, std::string_view typed);

} // namespace mirtovan
