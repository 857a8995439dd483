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
        : Previous(SetMessageBoxFunction(
              [this](MessageIcon icon, const std::string& text) { Messages.emplace_back(icon, text); })) {}
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;
    ~MessageRecorder() { SetMessageBoxFunction(std::move(Previous)); }

    // The messages shown since the last call, oldest first.
    std::vector<Message> Take() { return std::exchange(Messages, {}); }

private:
    std::vector<Message> Messages;
    MessageBoxFunction Previous;
};

} // namespace mirtovan::testing
