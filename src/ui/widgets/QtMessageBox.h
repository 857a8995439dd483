// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window-system side of the message-box seam: a modal QMessageBox with the right icon and an OK button,
// and for questions the confirmation icon with Yes and No.

#include <QString>

namespace mirtovan {

// Installs the QMessageBox implementation. When the environment variable MIRTOVAN_TEST_MESSAGE_FILE names a
// file (a test seam), each message is appended there instead, as "<icon>: <text>" lines ending with a form
// feed, and answered OK at once; questions are written as "question: <text>" and answered No.
void InstallQtMessageBox();

} // namespace mirtovan
