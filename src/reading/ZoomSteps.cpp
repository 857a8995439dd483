// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ZoomSteps.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace mirtovan {
namespace {

constexpr std::array<int, 13> Steps = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

} // namespace

int ZoomInStep(int percent) {
    // upper_bound gives the first step strictly above percent: 95 gives 100, 100 gives 110, and
    // 300 or more stays 300.
    const auto next = std::upper_bound(Steps.begin(), Steps.end(), percent);
    return next == Steps.end() ? Steps.back() : *next;
}

int ZoomOutStep(int percent) {
    // The step before lower_bound's is strictly below percent: 100 gives 90, 95 gives 90, and 50
    // or less stays 50.
    const auto at = std::lower_bound(Steps.begin(), Steps.end(), percent);
    return at == Steps.begin() ? Steps.front() : *(at - 1);
}

int ValidZoom(int percent) {
    if (percent < MinimumZoomPercent || percent > MaximumZoomPercent)
        return DefaultZoomPercent;
    // min_element keeps the first of equally near steps, so 85 gives 80, not 90.
    return *std::min_element(Steps.begin(), Steps.end(), [percent](int a, int b) {
        return std::abs(a - percent) < std::abs(b - percent);
    });
}

} // namespace mirtovan
