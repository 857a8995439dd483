// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Email Hadith (F8): one hadith, chosen by its number, handed to the desktop's mail composer.

namespace mirtovan {

class ReadingWindow;
struct ReadingState;

class MailCommands {
public:
    MailCommands(const ReadingState& state, ReadingWindow& window) : State(state), Window(window) {}

    void miEmailHadithClick();

private:
    const ReadingState& State;
    ReadingWindow& Window;
};

} // namespace mirtovan
