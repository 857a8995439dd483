// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running the desktop's helper programs (mail composer, file opener): found on PATH at run time and started
// with an argument list, never through a shell.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

// The path of the first executable regular file of that name in PATH's folders (the system's default
// folders when PATH is unset). Empty entries of PATH, which would mean the working folder, are skipped.
std::optional<std::string> FindProgramOnPath(std::string_view name);

// Sets an environment variable for this process and the processes it starts itself (the web engine's); the
// programs started for the user through StartProgram get it as it was before the first such call.
void SetForThisProcessOnly(const std::string& name, const std::string& value);

// Starts the program with the arguments after its own name, with the default signal mask and actions, in the
// environment without what SetForThisProcessOnly set. The child's process id, or nullopt when it cannot be
// started.
std::optional<pid_t> StartProgram(const std::string& path, const std::vector<std::string>& arguments);

// Waits for the child to end: its exit code, 128 + the signal that ended it, or -1 when it cannot be waited
// for.
int WaitForProgram(pid_t child);

// A way of waiting for a child that gives what WaitForProgram gives; a window waits with its events running.
using ProgramWaitFunction = std::function<int(pid_t child)>;

// The child's result as WaitForProgram gives it once the child has ended, without waiting: nullopt while it
// runs.
std::optional<int> ProgramResultIfEnded(pid_t child);

// Lets the child run on its own; it is reaped when it ends, so no zombie is left behind.
void ReleaseProgram(pid_t child);

} // namespace mirtovan
