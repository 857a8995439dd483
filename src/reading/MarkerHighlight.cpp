// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/MarkerHighlight.h"

#include "data/PlainText.h"
#include "data/TextRoutines.h"

namespace mirtovan {
namespace {

std::string_view MarkerThatApplies(std::string_view marker) {
    return TrimBlanks(marker).size() > 2 ? marker : std::string_view();
}

} // namespace

MarkerHighlight::MarkerHighlight(std::string_view marker) : Finder(MarkerThatApplies(marker)) {
    if (Applies())
        Highlighted.append(MarkerHighlightStart).append(marker).append(MarkerHighlightEnd);
}

void MarkerHighlight::AppendMarked(std::string& out, std::string_view text) const {
    Finder.AppendReplaced(out, text, Highlighted);
}

std::size_t MarkerHighlight::ExpectedGrowth(std::string_view text) const {
    if (!Applies())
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
