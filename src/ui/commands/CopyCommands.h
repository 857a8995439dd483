// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copy Hadith (Ctrl+Shift+C): a hadith chosen by its number, put on the clipboard with its citation and
// reference, as plain text and as HTML, so word processors keep its formatting.

namespace mirtovan {

class ReadingWindow;
struct ReadingState;

class CopyCommands {
public:
    CopyCommands(const ReadingState& state, ReadingWindow& window) : State(state), Window(window) {}

    void miCopyHadithClick();

private:
    const ReadingState& State;
    ReadingWindow& Window;
};

} // namespace mirtovan
