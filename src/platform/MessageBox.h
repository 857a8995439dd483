// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the program shows a modal message box or asks a Yes/No question. The shell installs Qt
// implementations at start; tests install a recorder, so nothing ever blocks on a modal box.

#include <functional>
#include <string>

namespace mirtovan {

enum class MessageIcon { Warning, Error, Information };

// Text is single-byte (Windows-1252) and uses CR LF between lines.
using MessageBoxFunction = std::function<void(MessageIcon icon, const std::string& text)>;

// Shows a modal box with an OK button through the installed function (standard error until one is set).
void ShowMessage(MessageIcon icon, const std::string& text);

// Installs a new function and returns the previous one.
MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction function);

// Text as for ShowMessage; the answer is true for Yes.
using QuestionBoxFunction = std::function<bool(const std::string& text)>;

// Asks a modal question with the confirmation icon and the buttons Yes and No through the installed function
// (until one is set: standard error, answered No, so that nothing long starts unasked).
bool AskYesNo(const std::string& text);

// Installs a new function and returns the previous one.
QuestionBoxFunction SetQuestionBoxFunction(QuestionBoxFunction function);

} // namespace mirtovan
