// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Export to Text Editor (Ctrl+E): the shown book as a plain-text file, opened with the desktop's editor.

namespace mirtovan {

class ReadingWindow;
struct ReadingState;

class ExportCommands {
public:
    ExportCommands(const ReadingState& state, ReadingWindow& window) : State(state), Window(window) {}

    void miExportClick();

private:
    const ReadingState& State;
    ReadingWindow& Window;
};

} // namespace mirtovan
