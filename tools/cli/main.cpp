// SPDX-License-Identifier: GPL-3.0-or-later
// mirtovan-cli: the installed collections from a terminal or a script, over the reader's own core: lists,
// a hadith as plain text, searches with the search dialog's lines and the export file of a book.

#include "CliArguments.h"
#include "CliCommands.h"
#include "CliError.h"
#include "ControlCharacters.h"
#include "platform/MemoryTuning.h"

#include <clocale>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

using namespace mirtovan;

namespace {

int Report(const CliError& error) {
    std::cerr << CliProgramName << ": " << WithVisibleControls(error.what());
    if (error.Kind() == CliErrorKind::Usage)
        std::cerr << " (see " << CliProgramName << " --help)";
    std::cerr << '\n';
    return error.ExitCode();
}

// Whatever could not be written (a full disk, a closed pipe) must not end as success.
int Finish(int exitCode) {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::cerr << CliProgramName << ": cannot write the output\n";
        return ExitUsageOrInstall;
    }
    return exitCode;
}

} // namespace

int main(int argc, char** argv) {
    // Only the export file's date follows the user's locale.
    std::setlocale(LC_TIME, "");
    // A run touches megabytes of fresh heap (a search's pages, results and lines): freed blocks are reused, and
    // the heap grows into huge pages, since one page fault per 4 KB page costs more than the search itself
    // under virtualisation.
    KeepFreedMemoryForReuse();
    PrepareHeapWithHugePages(24 * 1024 * 1024);
    try {
        const CliArguments arguments = ParseCliArguments(std::vector<std::string>(argv + 1, argv + argc));
        if (arguments.Help) {
            std::cout << CliHelpText();
            return Finish(ExitFound);
        }
        if (arguments.Version) {
            std::cout << CliVersionText();
            return Finish(ExitFound);
        }
        CliCommands commands(arguments, stdout);
        return Finish(commands.Run());
    } catch (const CliError& error) {
        // What was printed before (a search's "Found : 0.") goes out before the message.
        return Finish(ExitFound) == ExitFound ? Report(error) : ExitUsageOrInstall;
    } catch (const std::exception& error) {
        Finish(ExitFound);
        std::cerr << CliProgramName << ": " << WithVisibleControls(error.what()) << '\n';
        return ExitUsageOrInstall;
    }
}
