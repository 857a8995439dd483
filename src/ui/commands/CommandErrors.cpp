// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/CommandErrors.h"

#include "platform/MessageBox.h"

#include <exception>

namespace mirtovan {

// A standard exception shows its what() text. Anything else thrown shows a fixed message, and in
// both cases the call returns normally.
void RunCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        ShowMessage(MessageIcon::Error, error.what());
    } catch (...) {
        ShowMessage(MessageIcon::Error, "The command failed with an unknown error.");
    }
}

} // namespace mirtovan
