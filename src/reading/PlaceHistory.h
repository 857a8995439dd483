// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The places the reader has shown in the open collection, for going back and forward through them as a web
// browser does: a book's (or the home or information) page, and how far down it the reader was.

#include <cstddef>
#include <optional>
#include <vector>

namespace mirtovan {

struct ShownPlace {
    int NodePosition = 0; // in the tree's full order
    int ScrollY = 0;      // in the page's own pixels

    bool operator==(const ShownPlace&) const = default;
};

class PlaceHistory {
public:
    // The reader leaves left for another place: left can be gone back to, and what was ahead is forgotten.
    // Leaving the same place twice in a row keeps it once.
    void Leave(const ShownPlace& left);

    // The place to go back to from current, which then lies ahead; nullopt at the start of the history.
    std::optional<ShownPlace> Back(const ShownPlace& current);
    // The place to go forward to from current, which then lies behind; nullopt at the end of the history.
    std::optional<ShownPlace> Forward(const ShownPlace& current);

    bool CanGoBack() const { return !Behind.empty(); }
    bool CanGoForward() const { return !Ahead.empty(); }

    // Another collection was opened: its places are other places.
    void Clear();

    // The most places kept behind; the oldest go first.
    static constexpr std::size_t MostPlaces = 100;

private:
    std::vector<ShownPlace> Behind;
    std::vector<ShownPlace> Ahead;
};

} // namespace mirtovan
