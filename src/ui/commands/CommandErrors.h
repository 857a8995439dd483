// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's one report of errors raised inside a command: the text shows in an error message box and
// the program goes on. Commands leave what is stored as it was when they fail.

#include <functional>

namespace mirtovan {

// Runs the command; an error it raises is reported, never passed on to the event loop.
void RunCommand(const std::function<void()>& command);

} // namespace mirtovan
