#pragma once
// Records message boxes in place of showing them, for as long as it lives.

#include "platform/MessageBox.h"

#include <string>
#include <utility>
#include <vector>

namespace mirtovan::testing {

class MessageRecorder {
public:
    using Message = std::pair<MessageIcon, std::string>;

    MessageRecorder()
        : previous_(SetMessageBoxFunction(
              [this](MessageIcon icon, const std::string& text) { messages_.emplace_back(icon, text); })) {}
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;
    ~MessageRecorder() { SetMessageBoxFunction(std::move(previous_)); }

    // The messages shown since the last call, oldest first.
    std::vector<Message> Take() { return std::exchange(messages_, {}); }

private:
    std::vector<Message> messages_;
    MessageBoxFunction previous_;
};

} // namespace mirtovan::testing
