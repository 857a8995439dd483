// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/PlaceHistory.h"

namespace mirtovan {

void PlaceHistory::Leave(const ShownPlace& left) {
    Ahead.clear();
    if (!Behind.empty() && Behind.back() == left)
        return;
    if (Behind.size() == MostPlaces)
        Behind.erase(Behind.begin());
    Behind.push_back(left);
}

std::optional<ShownPlace> PlaceHistory::Back(const ShownPlace& current) {
    if (Behind.empty())
        return std::nullopt;
    const ShownPlace place = Behind.back();
    Behind.pop_back();
    Ahead.push_back(current);
    return place;
}

std::optional<ShownPlace> PlaceHistory::Forward(const ShownPlace& current) {
    if (Ahead.empty())
        return std::nullopt;
    const ShownPlace place = Ahead.back();
    Ahead.pop_back();
    Behind.push_back(current);
    return place;
}

void PlaceHistory::Clear() {
    Behind.clear();
    Ahead.clear();
}

} // namespace mirtovan
