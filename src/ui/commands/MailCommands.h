// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Email Hadith (F8): one hadith, chosen by its number, handed to the desktop's mail composer.

#include "data/StoredText.h"

#include <string>

namespace mirtovan {

class ReadingWindow;
struct ReadingState;

class MailCommands {
public:
    MailCommands(const ReadingState& state, ReadingWindow& window) : State(state), Window(window) {}

    void miEmailHadithClick();
    // Hands the mail text (as the dialogs give it, in the stored form of its collection's text) to the
    // composer and says so; a failure is reported in its message box instead, and an empty text sends nothing.
    void SendMail(const std::string& mailText, StoredTextForm form);

private:
    const ReadingState& State;
    ReadingWindow& Window;
};

} // namespace mirtovan
