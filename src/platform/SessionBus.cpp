// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SessionBus.h"

#include "platform/DesktopProgram.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace mirtovan {
namespace {

// The bus that the D-Bus library finds by itself without an address: the user's socket in the runtime folder.
bool HasRuntimeBus() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return false;
    struct stat status {};
    const std::string bus = std::string(runtime) + "/bus";
    return ::stat(bus.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == ::getuid();
}

} // namespace

void KeepSessionBusFromBeingLaunched() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") || HasRuntimeBus())
        return;
    // A transport that no D-Bus library knows: connections fail at once, and none launches a bus.
    SetForThisProcessOnly("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace mirtovan
