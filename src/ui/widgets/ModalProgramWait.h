// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting for a program started for the user (the mail composer) as a modal dialog waits for its answer: the
// windows keep painting and the timers run, while input to every window is blocked until the program ends.

#include <sys/types.h>

namespace mirtovan {

// What WaitForProgram gives for the child, waited for with the events running and the windows blocked.
int WaitWithWindowsBlocked(pid_t child);

} // namespace mirtovan
