// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleRandom.h"

#include <algorithm>

namespace mirtovan {

std::uint64_t SampleRandom::Next() {
    // Each call moves the state by a fixed step and mixes a copy, so the sequence depends only on
    // the seed.
    State += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = State;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int SampleRandom::Below(int count) {
    return static_cast<int>(Next() % static_cast<std::uint64_t>(count));
}

int SampleRandom::Between(int low, int high) {
    return low + Below(high - low + 1);
}

bool SampleRandom::Chance(int perMille) {
    return Below(1000) < perMille;
}

ZipfList::ZipfList(std::vector<std::string_view> entries) : Entries(std::move(entries)) {
    std::uint32_t total = 0;
    for (std::size_t rank = 0; rank < Entries.size(); ++rank) {
        // Weights run 500000, 333333, 250000, ...; eighty entries sum to about four million, well
        // inside 32 bits.
        total += static_cast<std::uint32_t>(1000000 / (rank + 2));
        Cumulative.push_back(total);
    }
}

std::string_view ZipfList::Pick(SampleRandom& random) const {
    const auto target = static_cast<std::uint32_t>(random.Next() % Cumulative.back());
    // The first running sum above target gives the rank: with sums 500000 and 833333, a target of
    // 600000 picks rank 1.
    const auto found = std::upper_bound(Cumulative.begin(), Cumulative.end(), target);
    return Entries[static_cast<std::size_t>(found - Cumulative.begin())];
}

} // namespace mirtovan
