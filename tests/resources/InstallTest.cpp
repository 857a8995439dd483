// SPDX-License-Identifier: GPL-3.0-or-later
// `cmake --install` of this build as a packager runs it, into a temporary DESTDIR: the files, their checks by
// the desktop's own validators, and the installed reader starting on what the installation recorded, without
// mirtovan-install.

#include "support/RunCommand.h"
#include "support/TemporaryDirectory.h"

#include <QImageReader>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ranges>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace mirtovan {
namespace {

namespace fs = std::filesystem;
using testing::CommandResult;
using testing::RunCommand;

// The desktop ID is the base name of the desktop entry, the AppStream file and every icon.
constexpr const char* DesktopName = "example.velkarin.Mirtovan";

// Single quotes keep spaces in temporary paths from splitting the shell command.
std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// Every file under folder, by its path relative to folder.
std::set<std::string> FilesUnder(const fs::path& folder) {
    // A folder that does not exist gives an empty set instead of an exception from the iterator,
    // so a failed install shows up as failed comparisons.
    std::set<std::string> files;
    if (fs::exists(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (!entry.is_directory())
                files.insert(fs::relative(entry.path(), folder).string());
    return files;
}

// DESTDIR, set only for this cmake run, makes the files land under the stage folder followed by
// the prefix, while the installed files still record the prefix. An empty component installs the
// default set. CMAKE_COMMAND and BUILD_DIR are string literals joined at compile time.
CommandResult Install(const fs::path& stage, const fs::path& prefix, const std::string& component = {}) {
    return RunCommand("DESTDIR=" + Quoted(stage) +
                      " '" CMAKE_COMMAND "' --install '" BUILD_DIR "' --prefix " + Quoted(prefix) +
                      (component.empty() ? "" : " --component " + component));
}

class InstallTest : public ::testing::Test {
protected:
    // The reader as a user starts it: no settings of the user's own unless a test writes them, and no
    // machine-wide ones but those of its own install. Message boxes go to a file.
    CommandResult StartReader() const {
        // env -u drops the registry override the tests use. HOME and XDG_CONFIG_HOME point at a
        // fresh home, and XDG_CONFIG_DIRS points at a folder never created, so no system settings
        // are read. The offscreen platform, quitting once shown and a zero splash time let the run
        // end by itself, and timeout ends it after 120 seconds.
        return RunCommand("env -u MIRTOVAN_REGISTRY_DIR HOME=" + Quoted(Home()) + " XDG_CONFIG_HOME=" +
                          Quoted(Home() / ".config") + " XDG_CONFIG_DIRS=" + Quoted(Temp.Path() / "no-xdg") +
                          " QT_QPA_PLATFORM=offscreen MIRTOVAN_TEST_QUIT_WHEN_SHOWN=1 MIRTOVAN_SPLASH_MS=0"
                          " MIRTOVAN_TEST_MESSAGE_FILE=" +
                          Quoted(Messages()) + " timeout 120 " + Quoted(Prefix() / "bin" / "mirtovan") +
                          " --new-window"); // a reader the developer runs must not take the start

    }

    fs::path Prefix() const { return Temp.Path() / "root"; }
    fs::path Stage() const { return Temp.Path() / "stage"; }
    // relative_path drops the leading root, so a prefix of "/tmp/x/root" is found at
    // stage/tmp/x/root.
    fs::path Staged() const { return Stage() / Prefix().relative_path(); }
    fs::path Home() const { return Temp.Path() / "home"; }
    fs::path Messages() const { return Temp.Path() / "messages.txt"; }

    testing::TemporaryDirectory Temp;
};

TEST_F(InstallTest, TheDefaultInstallIsTheReaderWithTheSamplesAndValidDesktopFiles) {
    const CommandResult install = Install(Stage(), Prefix());
    ASSERT_EQ(install.ExitCode, 0) << install.Output;
    // The prefix itself must not be created by a DESTDIR install.
    EXPECT_FALSE(fs::exists(Prefix())) << "everything goes under DESTDIR";

    const std::set<std::string> files = FilesUnder(Staged());
    const std::string desktop = std::string("share/applications/") + DesktopName + ".desktop";
    const std::string metainfo = std::string("share/metainfo/") + DesktopName + ".metainfo.xml";
    for (const std::string& file :
         {std::string("bin/mirtovan"), std::string("bin/mirtovan-install"),
          std::string("bin/mirtovan-import"), std::string("etc/xdg/mirtovan/HKEY_LOCAL_MACHINE.ini"),
          std::string("share/mirtovan/QorvRes32.dll"), std::string("share/mirtovan/Bukhari32.dll"),
          std::string("share/mirtovan/Extras32.dll"), std::string("share/mirtovan/Help.html"), desktop,
          metainfo, std::string("share/icons/hicolor/scalable/apps/") + DesktopName + ".svg",
          std::string("share/man/man1/mirtovan.1.gz"), std::string("share/man/man1/mirtovan-install.1.gz"),
          std::string("share/man/man1/mirtovan-cli.1.gz"), std::string("share/man/man1/mirtovan-import.1.gz"),
          std::string("share/doc/mirtovan/copyright"), std::string("share/doc/mirtovan/changelog.gz"),
          std::string("share/doc/mirtovan-samples/copyright")})
        EXPECT_TRUE(files.contains(file)) << file;
    // mirtovan-mkresdll and its page belong to the tools component, which a default install leaves
    // out.
    for (const char* file : {"bin/mirtovan-mkresdll", "share/man/man1/mirtovan-mkresdll.1.gz"})
        EXPECT_FALSE(files.contains(file)) << file << ": the tools are installed when asked for";
    EXPECT_FALSE(files.contains("etc/xdg/mirtovan/HKEY_LOCAL_MACHINE.ini.lock"))
        << "no lock file is packaged";

    // The desktop's validators pass the entry and the AppStream data, and the entry names the icon.
    ASSERT_TRUE(testing::HaveProgram("desktop-file-validate")) << "install desktop-file-utils";
    ASSERT_TRUE(testing::HaveProgram("appstreamcli")) << "install appstream";
    const CommandResult entryCheck = RunCommand("desktop-file-validate " + Quoted(Staged() / desktop));
    EXPECT_EQ(entryCheck.ExitCode, 0) << entryCheck.Output;
    // Empty output also rules out warnings, which need not change the exit code.
    EXPECT_EQ(entryCheck.Output, "");
    const CommandResult metainfoCheck =
        RunCommand("appstreamcli validate --no-net " + Quoted(Staged() / metainfo));
    EXPECT_EQ(metainfoCheck.ExitCode, 0) << metainfoCheck.Output;
    const std::string entry = testing::ReadWholeFile(Staged() / desktop);
    // The newlines on both sides make each find match a whole line of the entry.
    EXPECT_NE(entry.find(std::string("\nIcon=") + DesktopName + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nExec=mirtovan\n"), std::string::npos) << entry;

    // The icon at every standard size, each as large as its folder says.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const fs::path icon =
            Staged() / "share/icons/hicolor" / folder / "apps" / (std::string(DesktopName) + ".png");
        // QImageReader::size reads only the header, and an unreadable file gives an invalid size
        // that fails the comparison.
        EXPECT_EQ(QImageReader(QString::fromStdString(icon.string())).size(), QSize(size, size)) << icon;
    }

    EXPECT_NE(entry.find("\nStartupWMClass=mirtovan\n"), std::string::npos) << entry;
    EXPECT_NE(testing::ReadWholeFile(Staged() / metainfo).find("<project_license>GPL-3.0-or-later<"),
              std::string::npos);

    // The man pages read without a warning, name their programs and refer only to pages installed with them;
    // the reader's page refers to every other one.
    const std::vector<std::string> installedPages{"mirtovan", "mirtovan-install", "mirtovan-cli", "mirtovan-import"};
    for (const std::string& program : installedPages) {
        const fs::path page = Staged() / "share/man/man1" / (std::string(program) + ".1.gz");
        const CommandResult check =
            RunCommand("zcat " + Quoted(page) + " | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z");
        EXPECT_EQ(check.ExitCode, 0) << check.Output;
        EXPECT_EQ(check.Output, "") << page;
        const CommandResult text = RunCommand("LC_ALL=C.UTF-8 MANWIDTH=80 man -l " + Quoted(page));
        EXPECT_NE(text.Output.find(program + " - "), std::string::npos) << text.Output;
        // Without "SEE ALSO", find returns npos, and min clamps it to the size so substr returns
        // empty instead of throwing. The next ASSERT then catches that.
        const std::string seeAlso = text.Output.substr(std::min(text.Output.find("SEE ALSO"), text.Output.size()));
        ASSERT_FALSE(seeAlso.empty()) << page;
        // The regex captures the name in every "name(1)" reference of the SEE ALSO section, and
        // each must exist as an installed .1.gz page.
        for (const std::regex reference{R"(([a-z-]+)\(1\))"};
             const std::smatch& match : std::ranges::subrange(
                 std::sregex_iterator(seeAlso.begin(), seeAlso.end(), reference), std::sregex_iterator()))
            EXPECT_TRUE(fs::exists(Staged() / "share/man/man1" / (match[1].str() + ".1.gz")))
                << page << " refers to " << match[0] << ", which is not installed";
        if (program == "mirtovan") {
            for (const std::string& other : installedPages) {
                // The reader's own page must refer to each of the other three installed pages.
                EXPECT_TRUE(other == program || seeAlso.find(other + "(1)") != std::string::npos) << other;
            }
        }
    }
    const CommandResult cliPage =
        RunCommand("LC_ALL=C.UTF-8 MANWIDTH=200 man -l " + Quoted(Staged() / "share/man/man1/mirtovan-cli.1.gz"));
    // A width of 200 keeps the phrase on one line, so find is not defeated by line breaks.
    EXPECT_NE(cliPage.Output.find("as the reader writes it: UTF-8 text"), std::string::npos) << cliPage.Output;
}

TEST_F(InstallTest, TheInstalledReaderStartsAtOnceAndAUserRecordStillWins) {
    ASSERT_EQ(Install(Stage(), Prefix()).ExitCode, 0);
    // The package unpacked in its place.
    fs::rename(Staged(), Prefix());

    CommandResult start = StartReader();
    EXPECT_EQ(start.ExitCode, 0) << start.Output;
    // An empty message file means no message box was shown.
    EXPECT_EQ(testing::ReadWholeFile(Messages()), "") << "the reader refused to start";

    // A user's own record (here of a copy whose library then changes) wins over the machine-wide one.
    const fs::path copy = Temp.Path() / "copy";
    fs::create_directories(copy);
    fs::copy_file(Prefix() / "share/mirtovan/QorvRes32.dll", copy / "QorvRes32.dll");
    const CommandResult record =
        RunCommand("env -u MIRTOVAN_REGISTRY_DIR XDG_CONFIG_HOME=" + Quoted(Home() / ".config") + " " +
                   Quoted(Prefix() / "bin/mirtovan-install") + " " + Quoted(copy));
    ASSERT_EQ(record.ExitCode, 0) << record.Output;
    // Changing the copied library after the record was written makes the start-up check fail
    // against the user's record, which gives exit code 1 and a message.
    std::ofstream(copy / "QorvRes32.dll", std::ios::app) << "changed";
    start = StartReader();
    EXPECT_EQ(start.ExitCode, 1) << start.Output;
    EXPECT_NE(testing::ReadWholeFile(Messages()), "") << "the user's record was not read";
}

TEST_F(InstallTest, TheToolsComponentHoldsTheDeveloperToolsAlone) {
    const CommandResult install = Install(Stage(), Prefix(), "tools");
    ASSERT_EQ(install.ExitCode, 0) << install.Output;
    // Exact set equality: the tools component installs these four files and nothing else.
    EXPECT_EQ(FilesUnder(Staged()), (std::set<std::string>{"bin/mirtovan-gensamples", "bin/mirtovan-mkresdll",
                                                           "share/man/man1/mirtovan-gensamples.1.gz",
                                                           "share/man/man1/mirtovan-mkresdll.1.gz"}));
    for (const char* program : {"mirtovan-gensamples", "mirtovan-mkresdll"}) {
        const CommandResult check =
            RunCommand("zcat " + Quoted(Staged() / "share/man/man1" / (std::string(program) + ".1.gz")) +
                       " | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z");
        // Only the diagnostics are checked here, not groff's exit code.
        EXPECT_EQ(check.Output, "") << program;
    }
}

} // namespace
} // namespace mirtovan
