// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBox.h"

#include <iostream>

namespace mirtovan {
namespace {

// Each message becomes one line, for example "mirtovan error: text"; any CR LF inside the text is
// written unchanged.
void WriteToStandardError(MessageIcon icon, const std::string& text) {
    const char* kind = icon == MessageIcon::Warning ? "warning"
                       : icon == MessageIcon::Error ? "error"
                                                    : "info";
    std::cerr << "mirtovan " << kind << ": " << text << '\n';
}

// This function-local static is built on first use and is shared by every caller in the process.
MessageBoxFunction& CurrentFunction() {
    static MessageBoxFunction function = WriteToStandardError;
    return function;
}

// Answering No means a caller never starts anything long while no question box is installed.
bool AnswerNoOnStandardError(const std::string& text) {
    std::cerr << "mirtovan question (answered No): " << text << '\n';
    return false;
}

QuestionBoxFunction& CurrentQuestionFunction() {
    static QuestionBoxFunction function = AnswerNoOnStandardError;
    return function;
}

} // namespace

void ShowMessage(MessageIcon icon, const std::string& text) {
    CurrentFunction()(icon, text);
}

MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction function) {
    // The current function is moved out before it is replaced; an empty argument restores the
    // standard-error writer, so ShowMessage never calls an empty std::function.
    MessageBoxFunction previous = std::move(CurrentFunction());
    CurrentFunction() = function ? std::move(function) : MessageBoxFunction(WriteToStandardError);
    return previous;
}

bool AskYesNo(const std::string& text) {
    return CurrentQuestionFunction()(text);
}

QuestionBoxFunction SetQuestionBoxFunction(QuestionBoxFunction function) {
    QuestionBoxFunction previous = std::move(CurrentQuestionFunction());
    // As for messages, an empty argument brings back the default that answers No.
    CurrentQuestionFunction() = function ? std::move(function) : QuestionBoxFunction(AnswerNoOnStandardError);
    return previous;
}

} // namespace mirtovan
