#pragma once
// The window-system side of the message-box seam: a modal QMessageBox with the right icon and an OK button.

#include <QString>

namespace mirtovan {

// Installs the QMessageBox implementation. When the environment variable MIRTOVAN_TEST_MESSAGE_FILE names a
// file (a test seam), each message is appended there instead, as "<icon>: <text>" lines ending with a form
// feed, and answered OK at once.
void InstallQtMessageBox();

} // namespace mirtovan
