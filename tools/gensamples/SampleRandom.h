// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generator's own pseudo-random numbers (SplitMix64): the same seed gives the same numbers on every
// platform and library, which the standard distributions do not promise.

#include <cstdint>
#include <string_view>
#include <vector>

namespace mirtovan {

class SampleRandom {
public:
    explicit SampleRandom(std::uint64_t seed) : State(seed) {}

    std::uint64_t Next();
    // A number in 0..count - 1 (count > 0).
    int Below(int count);
    // A number in low..high.
    int Between(int low, int high);
    // True about perMille times in a thousand.
    bool Chance(int perMille);

private:
    std::uint64_t State;
};

// Words or names chosen with Zipf-like frequencies: the entry of rank r (from 0) is drawn with weight
// proportional to 1 / (r + 2), so the first entries are common and the last ones rare.
class ZipfList {
public:
    explicit ZipfList(std::vector<std::string_view> entries);

    std::string_view Pick(SampleRandom& random) const;
    std::string_view operator[](std::size_t index) const { return Entries[index]; }
    std::size_t Size() const { return Entries.size(); }

private:
    std::vector<std::string_view> Entries;
    std::vector<std::uint32_t> Cumulative; // running sum of the integer weights
};

} // namespace mirtovan
