// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands/DesktopOpen.h"

#include "platform/ShellOpen.h"
#include "ui/widgets/ModalProgramWait.h"

namespace mirtovan {

// A ShellOpen result of zero counts as success; the callback waits on the opener's child, with
// windows blocked, for at most OpenerWaitMs.
bool OpenOnDesktop(const std::string& file, QWidget& window) {
    return ShellOpen(file, [&window](pid_t child) {
               return WaitBrieflyWithWindowsBlocked(child, OpenerWaitMs, window);
           }) == 0;
}

} // namespace mirtovan
