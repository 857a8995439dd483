// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command lines of the reader and the tools, read with QCommandLineParser in one way: --help and
// --version print to standard output and end the program with 0 before it opens a window or touches a file;
// an unknown option, a missing value or argument and a stray argument print one line to standard error and
// end it with UsageErrorExitCode.

#include <QCommandLineParser>
#include <QStringList>

#include <optional>
#include <span>
#include <string_view>

namespace mirtovan {

inline constexpr int UsageErrorExitCode = 2;

// A positional argument as the help shows it. Each is required; one of them may be repeated.
struct PositionalArgument {
    const char* Name; // "OUTDIR"
    const char* Description;
    bool Repeated = false;
};

// Names the program (QCoreApplication's name, which every message shows) and its version ("1.0").
void SetProgramIdentity(const char* programName, std::string_view versionNumber);

// Adds --help, --version and the positional arguments to parser (its options come first) and parses
// arguments (the first being the program). The result is the exit code when the program must end now, or
// nullopt to go on with parser's values.
std::optional<int> ParseCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                                    std::span<const PositionalArgument> positionals);

// "PROGRAM: message (see PROGRAM --help)" on standard error; the result is UsageErrorExitCode.
int ReportUsageError(const QString& message);

} // namespace mirtovan
