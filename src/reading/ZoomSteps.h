// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The magnifications the reader offers for its pages, in percent, from 50 to 300.

namespace mirtovan {

inline constexpr int DefaultZoomPercent = 100;
inline constexpr int MinimumZoomPercent = 50;
inline constexpr int MaximumZoomPercent = 300;

// The next step up or down from percent; the ends stay where they are.
int ZoomInStep(int percent);
int ZoomOutStep(int percent);

// The step nearest to a stored percent; DefaultZoomPercent for one outside the range.
int ValidZoom(int percent);

} // namespace mirtovan
