// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SessionBus.h"

#include "platform/DesktopProgram.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace mirtovan {
namespace {

// The bus that the D-Bus library finds by itself without an address: the user's socket in the runtime folder,
// empty when there is none.
std::string RuntimeBus() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return {};
    struct stat status {};
    const std::string bus = std::string(runtime) + "/bus";
    const bool found =
        ::stat(bus.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == ::getuid();
    return found ? bus : std::string();
}

} // namespace

void KeepSessionBusFromBeingLaunched() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return;
    const std::string runtimeBus = RuntimeBus();
    if (!runtimeBus.empty()) {
        // An empty address is none: this process goes to the user's bus, as it would with none set.
        if (address)
            SetForThisProcessOnly("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtimeBus);
        return;
    }
    // A transport that no D-Bus library knows: connections fail at once, and none launches a bus.
    SetForThisProcessOnly("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace mirtovan
