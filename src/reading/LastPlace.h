// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the reader was when it closed: the collection, the node shown and how far down its page, kept in the
// user's settings as one line of text so that it is written and read whole.

#include "data/CollectionCatalogue.h"
#include "reading/ReadingState.h"

#include <optional>
#include <string>
#include <string_view>

namespace mirtovan {

struct LastPlace {
    CollectionId Collection = NoCollectionId;
    int NodePosition = 0; // in the tree's full order: 0 home, 1 the collection, k + 1 book k
    int ScrollY = 0;      // how far down the page, in the page's own pixels

    bool operator==(const LastPlace&) const = default;
};

// "collection,position,scroll" in decimal.
std::string FormatLastPlace(const LastPlace& place);
// The place of a stored line; nullopt for anything but three decimal numbers, none negative.
std::optional<LastPlace> ParseLastPlace(std::string_view text);

// The place to reopen among the installed collections of state: the remembered place while its collection is
// still installed; nullopt otherwise, for the usual start. Whether its node still exists is seen once the
// collection's tree is built.
std::optional<LastPlace> PlaceToReopen(const std::optional<LastPlace>& remembered, const ReadingState& state);

} // namespace mirtovan
