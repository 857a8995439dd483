// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// mirtovan-cli run as a whole program from a test, and what it printed read back.

#include <string>
#include <string_view>
#include <vector>

namespace mirtovan::testing {

inline const std::string DemoInstall = MIRTOVAN_DEMO_DIR;
inline const std::string DemoRegistry = MIRTOVAN_DEMO_REGISTRY_DIR;

struct CliRun {
    int ExitCode;
    std::string Out;
    std::string Err;
};

std::string ShellQuoted(std::string_view text);

// The program in the C locale (the export date's separator is "/"), reading its settings from registryFolder.
CliRun RunCli(const std::vector<std::string>& arguments, const std::string& registryFolder = DemoRegistry);

// Each JSON line's member, read back by Python's json module.
std::vector<std::string> JsonMembers(const std::string& jsonLines, const std::string& member);

// Windows-1252 text as the program prints it: UTF-8, line feeds for CR LF.
std::string Printed(std::string_view text);

// The lines, each followed by a line feed.
std::string Lines(const std::vector<std::string>& lines);

} // namespace mirtovan::testing
