// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing the shown page (tool button and File > Print).

namespace mirtovan {

class ReadingWindow;

class PrintCommands {
public:
    explicit PrintCommands(ReadingWindow& window) : Window(window) {}

    void PrintBtnClick();

private:
    ReadingWindow& Window;
};

} // namespace mirtovan
