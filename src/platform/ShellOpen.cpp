// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ShellOpen.h"

#include "platform/DesktopProgram.h"

namespace mirtovan {

int ShellOpen(std::string_view target) {
    const auto program = FindProgramOnPath(DesktopOpenerProgram);
    if (!program)
        return -1;
    const auto child = StartProgram(*program, {std::string(target)});
    if (!child)
        return -1;
    ReleaseProgram(*child);
    return 0;
}

} // namespace mirtovan
