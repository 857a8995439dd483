// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a file or a web address with the desktop's program for it.

#include "platform/DesktopProgram.h"

#include <string_view>

namespace mirtovan {

inline constexpr std::string_view DesktopOpenerProgram = "xdg-open";

// Starts "xdg-open target" and returns at once, as the desktop's program may stay open as long as the user
// reads. 0 when the opener was started, -1 when no opener program is on PATH or it cannot be started. The
// target's own failures (no program for the file) are the desktop's to report.
int ShellOpen(std::string_view target);

// Starts "xdg-open target" and learns through wait whether it opened the target: what wait gives (the
// opener's exit code, 0 when it opened the target), or -1 when no opener program is on PATH or it cannot be
// started.
int ShellOpen(std::string_view target, const ProgramWaitFunction& wait);

} // namespace mirtovan
