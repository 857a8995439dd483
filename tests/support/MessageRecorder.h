// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records message boxes and Yes/No questions in place of showing them, for as long as it lives; questions
// get the answer set with AnswerQuestions (No until then).

#include "platform/MessageBox.h"

#include <string>
#include <utility>
#include <vector>

namespace mirtovan::testing {

class MessageRecorder {
public:
    using Message = std::pair<MessageIcon, std::string>;

    MessageRecorder()
        : Previous(SetMessageBoxFunction(
              [this](MessageIcon icon, const std::string& text) { Messages.emplace_back(icon, text); })),
          PreviousQuestion(SetQuestionBoxFunction([this](const std::string& text) {
              Questions.push_back(text);
              return Answer;
          })) {}
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;
    ~MessageRecorder() {
        SetMessageBoxFunction(std::move(Previous));
        SetQuestionBoxFunction(std::move(PreviousQuestion));
    }

    // The messages shown since the last call, oldest first.
    std::vector<Message> Take() { return std::exchange(Messages, {}); }

    // The questions asked since the last call, oldest first.
    std::vector<std::string> TakeQuestions() { return std::exchange(Questions, {}); }
    void AnswerQuestions(bool yes) { Answer = yes; }

private:
    std::vector<Message> Messages;
    std::vector<std::string> Questions;
    bool Answer = false;
    MessageBoxFunction Previous;
    QuestionBoxFunction PreviousQuestion;
};

} // namespace mirtovan::testing
