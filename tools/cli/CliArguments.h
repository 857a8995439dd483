// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of mirtovan-cli: options anywhere, "--" ending them, values after a blank or "=".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirtovan {

struct CliArguments {
    bool Help = false;
    bool Version = false;
    bool Json = false;
    bool AllCollections = false; // --all
    bool AllWords = false;       // --words
    std::optional<std::string> InstallFolder;
    std::optional<std::string> Book;       // --book, as typed
    std::optional<std::string> OutputFile; // -o, --output
    std::vector<std::string> Operands;     // the command and its operands
};

// The arguments after the program's name. An unknown option or an option without its value raises a usage
// CliError.
CliArguments ParseCliArguments(const std::vector<std::string>& arguments);

// The text of --help and of --version.
std::string CliHelpText();
std::string CliVersionText();

inline constexpr std::string_view CliProgramName = "mirtovan-cli";

} // namespace mirtovan
