// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/PlaceHistory.h"

namespace mirtovan {

// Any new place forgets the places ahead, even when left repeats the last place behind. Once 100
// places are behind, the oldest is erased before the new one is pushed.
void PlaceHistory::Leave(const ShownPlace& left) {
    Ahead.clear();
    if (!Behind.empty() && Behind.back() == left)
        return;
    if (Behind.size() == MostPlaces)
        Behind.erase(Behind.begin());
    Behind.push_back(left);
}

namespace {

// The step from current to the last place of from, current going onto to.
std::optional<ShownPlace> Step(std::vector<ShownPlace>& from, std::vector<ShownPlace>& to,
                               const ShownPlace& current) {
    // An empty from returns nullopt and changes neither list. Otherwise current is pushed onto the
    // other list, so Back followed by Forward returns to it.
    if (from.empty())
        return std::nullopt;
    const ShownPlace place = from.back();
    from.pop_back();
    to.push_back(current);
    return place;
}

} // namespace

std::optional<ShownPlace> PlaceHistory::Back(const ShownPlace& current) {
    return Step(Behind, Ahead, current);
}

std::optional<ShownPlace> PlaceHistory::Forward(const ShownPlace& current) {
    return Step(Ahead, Behind, current);
}

void PlaceHistory::Clear() {
    Behind.clear();
    Ahead.clear();
}

} // namespace mirtovan
