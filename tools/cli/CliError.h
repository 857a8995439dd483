// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line program's exit codes and the error that ends a command with one of them.

#include <stdexcept>
#include <string>

namespace mirtovan {

inline constexpr int ExitFound = 0;
inline constexpr int ExitNothingFound = 1;
inline constexpr int ExitUsageOrInstall = 2;

enum class CliErrorKind {
    Usage,        // the command line is wrong: the message points to --help
    Install,      // the install, a collection or a file cannot be used
    NothingFound, // a well-formed question without an answer
};

class CliError : public std::runtime_error {
public:
    CliError(CliErrorKind kind, const std::string& message) : std::runtime_error(message), KindValue(kind) {}

    CliErrorKind Kind() const { return KindValue; }
    int ExitCode() const {
        return KindValue == CliErrorKind::NothingFound ? ExitNothingFound : ExitUsageOrInstall;
    }

private:
    CliErrorKind KindValue;
};

} // namespace mirtovan
