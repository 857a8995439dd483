// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An account of its own for a test that needs another user beside root: made with useradd when the test runs
// as root (no home, no login) and removed again with userdel when the object dies. Anywhere else there is
// none, and WhyNone says why, for the test to skip with.

#include "support/RunCommand.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace mirtovan::testing {

class ThrowAwayUser {
public:
    ThrowAwayUser() : Name("mirtovan-t" + std::to_string(::getpid())) {
        if (::geteuid() != 0) {
            Why = "needs root, to make another user";
            return;
        }
        // useradd gives up when another one holds the account files' lock: tests run side by side.
        CommandResult made{-1, {}};
        for (int attempt = 0; attempt < 20 && made.ExitCode != 0; ++attempt) {
            if (attempt > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
            made = RunCommand("PATH=/usr/sbin:/sbin:$PATH useradd --system --no-create-home --user-group "
                              "--shell /usr/sbin/nologin " +
                              Name);
        }
        const passwd* account = made.ExitCode == 0 ? ::getpwnam(Name.c_str()) : nullptr;
        if (!account) {
            Why = "useradd could not make a user: " + made.Output;
            return;
        }
        User = account->pw_uid;
        Group = account->pw_gid;
    }
    ~ThrowAwayUser() {
        if (!Made())
            return;
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (RunCommand("PATH=/usr/sbin:/sbin:$PATH userdel " + Name).ExitCode == 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    }
    ThrowAwayUser(const ThrowAwayUser&) = delete;
    ThrowAwayUser& operator=(const ThrowAwayUser&) = delete;

    bool Made() const { return User != 0; }
    const std::string& WhyNone() const { return Why; }
    uid_t Uid() const { return User; }
    gid_t Gid() const { return Group; }

private:
    std::string Name;
    std::string Why;
    uid_t User = 0;
    gid_t Group = 0;
};

} // namespace mirtovan::testing
