// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's start: the root sandbox note, the res scheme, the installation checks with their three
// refusals, the splash screen while the windows are created, then the message loop.

namespace mirtovan {

// Runs the program; the result is its exit code (1 after a refusal).
int RunProgram(int argc, char** argv);

} // namespace mirtovan
