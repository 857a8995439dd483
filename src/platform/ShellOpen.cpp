// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ShellOpen.h"

namespace mirtovan {

int ShellOpen(std::string_view target) {
    // This wait releases the child without waiting for it and reports 0, so the call returns at
    // once.
    return ShellOpen(target, [](pid_t child) {
        ReleaseProgram(child);
        return 0;
    });
}

int ShellOpen(std::string_view target, const ProgramWaitFunction& wait) {
    const auto program = FindProgramOnPath(DesktopOpenerProgram);
    if (!program)
        return -1;
    const auto child = StartProgram(*program, {std::string(target)});
    // No child from StartProgram also gives -1; wait is never called then.
    return child ? wait(*child) : -1;
}

} // namespace mirtovan
