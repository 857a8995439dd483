// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text Marker (F10): the word or phrase highlighted in bold red in every book shown.

namespace mirtovan {

class ReadingWindow;
struct ReadingState;

class MarkerCommands {
public:
    MarkerCommands(ReadingState& state, ReadingWindow& window) : State(state), Window(window) {}

    void miTextMarkerClick();

private:
    ReadingState& State;
    ReadingWindow& Window;
};

} // namespace mirtovan
