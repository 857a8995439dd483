// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening a file with the desktop's program for it, and learning whether that worked, so that a notice can
// say what happened.

#include <string>

class QWidget;

namespace mirtovan {

// How long the window waits, blocked as under a modal dialog, for the desktop's opener to say that it failed.
inline constexpr int OpenerWaitMs = 3000;

// True when the desktop's opener opened file (or is still busy showing it after OpenerWaitMs); false when no
// opener is installed or it failed, e.g. for want of a program for the file's type. window, the one the
// command runs in, is blocked meanwhile and active afterwards.
bool OpenOnDesktop(const std::string& file, QWidget& window);

} // namespace mirtovan
