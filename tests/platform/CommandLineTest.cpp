// SPDX-License-Identifier: GPL-3.0-or-later
// The command lines of the four programs, run for real: --help and --version print and end with 0, mistakes
// end with one line and 2, and none of them writes a file or needs a display.

#include "support/RunCommand.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace mirtovan {
namespace {

struct Program {
    std::string Name;
    std::string Path;
    std::string MissingArgument; // a command line that lacks an argument or an option's value
    std::string MissingMessage;
};

std::vector<Program> Programs() {
    std::vector<Program> programs = {
        {"mirtovan-install", INSTALLER_PATH, "--registry-dir", "Missing value after '--registry-dir'"},
        {"mirtovan-mkresdll", MKRESDLL_PATH, "out.dll", "missing INPUT"},
        {"mirtovan-gensamples", GENSAMPLES_PATH, "", "missing OUTDIR"},
    };
#ifdef MIRTOVAN_PATH
    programs.push_back({"mirtovan", MIRTOVAN_PATH, "-style", "Missing value after '-style'"});
#endif
    return programs;
}

TEST(CommandLine, HelpVersionAndMistakesOfEveryProgram) {
    for (const Program& program : Programs()) {
        const std::string usageError = " (see " + program.Name + " --help)\n";
        const struct {
            std::string Arguments;
            int ExitCode;
            std::string Output;
            bool OutputStartsOnly;
        } cases[] = {
            {"--help out", 0, "Usage: " + program.Path, true},
            {"-h", 0, "Usage: " + program.Path, true},
            {"--version", 0, program.Name + " 1.0\n", false},
            {"--bogus out", 2, program.Name + ": Unknown option 'bogus'" + usageError, false},
            {program.MissingArgument, 2, program.Name + ": " + program.MissingMessage + usageError, false},
        };
        for (const auto& c : cases) {
            // In an empty folder that is also home, with no display: nothing may appear in it.
            testing::TemporaryDirectory folder;
            const std::string inFolder = "'" + folder.Path().string() + "'";
            const testing::CommandResult run = testing::RunCommand(
                "cd " + inFolder + " && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME=" +
                inFolder + " XDG_CONFIG_HOME=" + inFolder + " MIRTOVAN_REGISTRY_DIR=" + inFolder +
                " timeout 60 '" + program.Path + "' " + c.Arguments);
            const std::string label = program.Name + " " + c.Arguments;
            EXPECT_EQ(run.ExitCode, c.ExitCode) << label << "\n" << run.Output;
            if (c.OutputStartsOnly)
                EXPECT_EQ(run.Output.rfind(c.Output, 0), 0u) << label << "\n" << run.Output;
            else
                EXPECT_EQ(run.Output, c.Output) << label;
            EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << label << " wrote a file";
        }
    }
}

TEST(CommandLine, HelpListsTheArgumentsAndOptions) {
    for (const Program& program : Programs()) {
        const std::string help = testing::RunCommand("'" + program.Path + "' --help").Output;
        for (const char* option : {"--help", "--version"})
            EXPECT_NE(help.find(option), std::string::npos) << program.Name;
        EXPECT_EQ(help.find("-platform"), std::string::npos) << "Qt's own options stay out of the help";
    }
    const std::string installerHelp = testing::RunCommand("'" INSTALLER_PATH "' --help").Output;
    for (const char* part : {"INSTALL_DIR", "--registry-dir <DIR>", "--destdir <STAGE>"})
        EXPECT_NE(installerHelp.find(part), std::string::npos) << part;
}

} // namespace
} // namespace mirtovan
