// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timing samples of interleaved runs and their min / median / max as benchmark counters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace mirtovan::bench {

struct Samples {
    std::vector<double> Values;
    void Add(double seconds) { Values.push_back(seconds); }
    double Min() const { return *std::min_element(Values.begin(), Values.end()); }
    double Max() const { return *std::max_element(Values.begin(), Values.end()); }
    double Median() const {
        std::vector<double> sorted = Values;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
};

// The seconds that work takes.
template <typename Work> double Timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs the ways of one round in turn, starting one further along at every round, so that none always runs
// first (with a cold cache, or right after another's allocations).
inline void RunRotated(std::size_t round, std::initializer_list<std::function<void()>> ways) {
    const std::size_t count = ways.size();
    for (std::size_t i = 0; i < count; ++i)
        (ways.begin() + (round + i) % count)->operator()();
}

// Counters <name>_min_us, <name>_med_us and <name>_max_us.
inline void Report(benchmark::State& state, const std::string& name, const Samples& samples) {
    state.counters[name + "_min_us"] = samples.Min() * 1e6;
    state.counters[name + "_med_us"] = samples.Median() * 1e6;
    state.counters[name + "_max_us"] = samples.Max() * 1e6;
}

} // namespace mirtovan::bench
