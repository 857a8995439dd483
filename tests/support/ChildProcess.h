// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a piece of a test in a child process: what it changes (the environment, say) stays there, and a call
// that blocks is seen as one instead of hanging the test.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace mirtovan::testing {

// The text that work returns in a forked child; nullopt when the child has not answered within limit (it is
// then killed), "pipe failed" when no child could be started.
inline std::optional<std::string> InChildProcess(const std::function<std::string()>& work,
                                                 std::chrono::milliseconds limit) {
    int channel[2];
    if (::pipe(channel) != 0)
        return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const std::string said = work();
        [[maybe_unused]] const auto written = ::write(channel[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    pollfd ready{channel[0], POLLIN, 0};
    std::optional<std::string> said;
    if (::poll(&ready, 1, static_cast<int>(limit.count())) == 1) {
        said.emplace();
        char buffer[4096];
        for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
            said->append(buffer, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return said;
}

} // namespace mirtovan::testing
