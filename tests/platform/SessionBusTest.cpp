// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SessionBus.h"

#include "support/ChildProcess.h"
#include "support/TemporaryDirectory.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

using namespace mirtovan;

namespace {

// A listening socket at path, as a session bus's is.
int ListenAt(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::listen(fd, 1);
    return fd;
}

// The bus address after the call, in a child process with the given environment (the call's change stays
// with the process that makes it); "(unset)" when there is none.
std::string AddressAfterTheCall(const std::optional<std::string>& address,
                                const std::optional<std::string>& runtimeFolder) {
    return mirtovan::testing::InChildProcess(
               [&] {
                   address ? ::setenv("DBUS_SESSION_BUS_ADDRESS", address->c_str(), 1)
                           : ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
                   runtimeFolder ? ::setenv("XDG_RUNTIME_DIR", runtimeFolder->c_str(), 1)
                                 : ::unsetenv("XDG_RUNTIME_DIR");
                   KeepSessionBusFromBeingLaunched();
                   const char* after = std::getenv("DBUS_SESSION_BUS_ADDRESS");
                   return std::string(after ? after : "(unset)");
               },
               std::chrono::seconds(10))
        .value_or("(no answer)");
}

} // namespace

// Only with no bus to be found is the address set, to one that launches nothing; an empty address is none.
TEST(SessionBus, AnAddressThatLaunchesNothingOnlyWhenThereIsNoBus) {
    mirtovan::testing::TemporaryDirectory withBus;
    const int bus = ListenAt((withBus.Path() / "bus").string());
    mirtovan::testing::TemporaryDirectory withoutBus;
    withoutBus.Write("bus", "a file, no socket");
    const struct {
        std::string name;
        std::optional<std::string> address;
        std::optional<std::string> runtimeFolder;
        std::string expected;
    } cases[] = {
        {"an address given", "unix:path=/run/user/1000/bus", std::nullopt, "unix:path=/run/user/1000/bus"},
        {"an empty address given", "", std::nullopt, "disabled:"},
        {"the user's bus in the runtime folder", std::nullopt, withBus.Path().string(), "(unset)"},
        {"an empty address, the user's bus in the runtime folder", "", withBus.Path().string(),
         "unix:path=" + (withBus.Path() / "bus").string()},
        {"a file that is no socket in its place", std::nullopt, withoutBus.Path().string(), "disabled:"},
        {"no runtime folder", std::nullopt, std::nullopt, "disabled:"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddressAfterTheCall(c.address, c.runtimeFolder), c.expected) << c.name;
    ::close(bus);
}
