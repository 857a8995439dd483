// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting for a program started for the user (the mail composer, the desktop's opener) as a modal dialog waits
// for its answer: the windows keep painting and the timers run, while input to every window is blocked until
// the program ends. The user's window is active again afterwards, so that its keys work at once: the window
// manager may hand it the focus back (after a dialog closed) while it is blocked, and the toolkit passes that
// on to the blocking window, which then goes.

#include <sys/types.h>

class QWidget;

namespace mirtovan {

// What WaitForProgram gives for the child, waited for with the events running and the windows blocked;
// window (the one the command runs in) is active afterwards.
int WaitWithWindowsBlocked(pid_t child, QWidget& window);

// The same for at most timeLimitMs: a child still running then is left to run on its own and gives 0. The
// desktop's opener ends once it has handed the file over, or stays while the program it ran shows the file;
// either way the file is open.
int WaitBrieflyWithWindowsBlocked(pid_t child, int timeLimitMs, QWidget& window);

} // namespace mirtovan
