// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a shell command line from a test and collects what it printed.

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace mirtovan::testing {

struct CommandResult {
    int ExitCode;       // -1 when the command did not exit normally
    std::string Output; // standard output and standard error together
};

inline CommandResult RunCommand(const std::string& command) {
    CommandResult result{-1, {}};
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        result.Output.append(buffer, n);
    const int status = ::pclose(pipe);
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// True when the shell finds the program on PATH (or at its path).
inline bool HaveProgram(const std::string& program) {
    return RunCommand("command -v '" + program + "'").ExitCode == 0;
}

inline std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace mirtovan::testing
