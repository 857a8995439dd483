// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/MarkerHighlight.h"

#include "data/PlainText.h"
#include "data/ReaderHighlight.h"
#include "data/TextRoutines.h"
#include "platform/CodePage.h"

namespace mirtovan {
namespace {

// The characters of a marker: bytes in Windows-1252, characters in UTF-8.
std::size_t CharacterCount(std::string_view marker, MatchingRule rule) {
    if (rule == MatchingRule::Original)
        return marker.size();
    std::size_t count = 0;
    for (std::size_t i = 0; i < marker.size(); ++count)
        if (!NextUtf8Char(marker, i))
            ++i; // a byte that is not UTF-8 counts as one character
    return count;
}

bool MarkerApplies(std::string_view marker, MatchingRule rule) {
    return CharacterCount(TrimBlanks(marker), rule) > 2;
}

} // namespace

MarkerHighlight::MarkerHighlight(std::string_view marker, MatchingRule rule)
    : Finder(rule == MatchingRule::Original && MarkerApplies(marker, rule) ? marker : std::string_view()) {
    if (rule == MatchingRule::Reader && MarkerApplies(marker, rule)) {
        Query.emplace(marker, QueryWords::WholeText);
        if (Query->Empty()) // signs and marks only: nothing to find
            Query.reset();
    }
    if (Finder.Size() > 0)
        Highlighted.append(MarkerHighlightStart).append(marker).append(MarkerHighlightEnd);
}

void MarkerHighlight::AppendMarked(std::string& out, std::string_view text) const {
    if (Query)
        out += MarkMatches(text, *Query, MarkerHighlightStart, MarkerHighlightEnd);
    else
        Finder.AppendReplaced(out, text, Highlighted);
}

std::size_t MarkerHighlight::ExpectedGrowth(std::string_view text) const {
    if (Finder.Size() == 0)
        return 0;
    // A text of a few pages is counted whole. A longer one is counted in slices spread over it, a quarter
    // more for good measure: counting a whole book page would cost a second pass over it, as much as a third
    // of marking it.
    constexpr std::size_t Slices = 16;
    constexpr std::size_t SliceBytes = 4096;
    std::size_t expected = 0;
    if (text.size() <= Slices * SliceBytes) {
        expected = Finder.Count(text);
    } else {
        std::size_t found = 0;
        for (std::size_t slice = 0; slice < Slices; ++slice)
            found += Finder.Count(text.substr(slice * (text.size() / Slices), SliceBytes));
        expected = found * text.size() / (Slices * SliceBytes) * 5 / 4 + Slices;
    }
    return expected * (Highlighted.size() - Finder.Size());
}

} // namespace mirtovan
