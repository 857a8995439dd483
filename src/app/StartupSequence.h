// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's start: handing over to a reader already running, the root sandbox note, the res scheme, the installation checks with their three
// refusals, the splash screen while the windows are created, then the message loop.

namespace mirtovan {

// Runs the program; the result is its exit code (1 after a refusal, 0 when a reader already running in the
// desktop session was brought to the front instead). newWindow opens a window of its own all the same.
int RunProgram(int argc, char** argv, bool newWindow);

} // namespace mirtovan
