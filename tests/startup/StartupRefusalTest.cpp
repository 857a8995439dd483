// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, run as a child process on installs built in code: each failed check shows its warning and
// the program ends with exit code 1 before any window exists. Message boxes are written to a file through the
// program's test seam and answered OK at once.

#include "data/ProductInfo.h"
#include "platform/registry/TAMReg.h"
#include "startup/InstallationCheck.h"
#include "support/HiveFileEdit.h"
#include "support/RunCommand.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"

#include <QProcess>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

namespace mirtovan {
namespace {

using testing::ScopedEnvironmentVariable;
using testing::TemporaryDirectory;

// Each test gets its own registry, install and output folders; MIRTOVAN_REGISTRY_DIR is pointed at
// the registry folder so both the test's own writes and the program's reads use it.
class StartupRefusal : public ::testing::Test {
protected:
    void SetUp() override { Registry.Set(RegistryFolder.Path().string()); }

    // Writes only Path, with no ResourceID, into ProductKey in the registry folder the environment
    // names.
    void WritePath(const std::string& path) {
        TAMReg registry{std::string(ProductKey)};
        registry.SetSubKey("");
        registry.SetActive(true);
        registry.WriteValue("Path", path);
        registry.SetActive(false);
    }

    // Records Install with the real installer, which writes Path and the checksum of the library
    // as it is at that moment.
    void RunInstaller() {
        QProcess installer;
        installer.start(QStringLiteral(INSTALLER_PATH),
                        {QStringLiteral("--registry-dir"),
                         QString::fromStdString(RegistryFolder.Path().string()),
                         QString::fromStdString(Install.Path().string())});
        // A failed ASSERT here leaves only this helper, so the calling test goes on and fails on
        // its own expectations.
        ASSERT_TRUE(installer.waitForFinished(20000));
        ASSERT_EQ(installer.exitCode(), 0) << installer.readAllStandardError().toStdString();
    }

    // Runs the program and returns what its message boxes said.
    std::string RunProgram(int& exitCode) {
        const std::string messageFile = (Output.Path() / "messages.txt").string();
        QProcess program;
        // The child inherits the test's environment plus the registry folder, the file its message
        // boxes are written to, and the offscreen platform, so no display is needed.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MIRTOVAN_REGISTRY_DIR"),
                           QString::fromStdString(RegistryFolder.Path()));
        environment.insert(QStringLiteral("MIRTOVAN_TEST_MESSAGE_FILE"), QString::fromStdString(messageFile));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(MIRTOVAN_PATH), {});
        // Every case here should end before a window opens; a program still running after 60
        // seconds is killed and counted as a failure.
        if (!program.waitForFinished(60000)) {
            program.kill();
            program.waitForFinished();
            ADD_FAILURE() << "the program kept running: it opened a window";
        }
        exitCode = program.exitCode();
        return testing::ReadWholeFile(messageFile);
    }

    // Shape of one message box in the message file: "warning: ", the text, a form feed and a
    // newline; comparing whole files this way also proves that only one box was shown.
    static std::string Recorded(const std::string& text) { return "warning: " + text + "\f\n"; }

    TemporaryDirectory RegistryFolder;
    TemporaryDirectory Install;
    TemporaryDirectory Output;
    // Starts with no value; SetUp gives it the registry folder's path.
    ScopedEnvironmentVariable Registry{"MIRTOVAN_REGISTRY_DIR", std::nullopt};
};

// An empty registry folder holds no Path, so start-up stops at the first check.
TEST_F(StartupRefusal, NoInstallationRecordedGivesMessage1) {
    int exitCode = -1;
    const std::string messages = RunProgram(exitCode);
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(messages,
              Recorded("Warning : Unable to run application.\r\n\r\n"
                       "Reason : The main path for the application cannot be found. Please re-install "
                       "the application\r\nusing the original setup files provided by velkarin "
                       "solutions. (www.velkarin.example)"));
}

TEST_F(StartupRefusal, BlankPathGivesMessage1) {
    WritePath("   ");
    int exitCode = -1;
    EXPECT_EQ(RunProgram(exitCode), Recorded(InstallationMessage(InstallationCheckResult::PathMissing)));
    EXPECT_EQ(exitCode, 1);
}

// Path names a real folder with no library in it; the library check fails before any ResourceID is
// looked at.
TEST_F(StartupRefusal, MissingResourceLibraryGivesMessage3) {
    WritePath(Install.Path().string());
    int exitCode = -1;
    EXPECT_EQ(
        RunProgram(exitCode),
        Recorded("Warning : Unable to run application.\r\n\r\n"
                 "Reason : The file 'QorvRes32.dll' cannot be found. Please make sure you have this file\r\n"
                 "present in the directory you have installed this application."));
    EXPECT_EQ(exitCode, 1);
}

// The recorded checksum belongs to the first contents, so the changed library is refused.
TEST_F(StartupRefusal, ChangedResourceLibraryGivesMessage2) {
    Install.Write("QorvRes32.dll", "the resource library as installed");
    RunInstaller();
    Install.Write("QorvRes32.dll", "the resource library, changed afterwards");
    int exitCode = -1;
    EXPECT_EQ(
        RunProgram(exitCode),
        Recorded("Warning : Unable to run application.\r\n\r\n"
                 "Reason : The application/resource file may have been modified or it contains a virus. "
                 "Please re-install\r\nthe application using the original setup files provided by velkarin "
                 "solutions. (www.velkarin.example)"));
    EXPECT_EQ(exitCode, 1);
}

TEST_F(StartupRefusal, PathThatIsNotTextIsReportedNotACrash) {
    WritePath("placeholder");
    // Replaces Path's raw text with Qt's settings notation for a byte array, so the value no
    // longer reads as text.
    testing::SetRawHiveValue(RegistryFolder.Path() / "HKEY_LOCAL_MACHINE.ini", "Path", "@ByteArray(abc)");

    int exitCode = -1;
    const std::string messages = RunProgram(exitCode);
    EXPECT_EQ(exitCode, 1);
    // rfind from position 0 can only match at the start, so this checks that the messages begin
    // with the warning frame.
    EXPECT_EQ(messages.rfind("warning: Warning : Unable to run application.\r\n\r\nReason : ", 0), 0u)
        << messages;
    EXPECT_NE(messages.find("not text"), std::string::npos) << messages;
}

// A hive that cannot be read is named with its damage rather than taken for a missing install, and is left as
// it was.
TEST_F(StartupRefusal, DamagedHiveIsNamedNotTakenForAMissingInstall) {
    const std::string hive = (RegistryFolder.Path() / "HKEY_LOCAL_MACHINE.ini").string();
    std::string binary;
    for (int b = 0; b < 512; ++b)
        binary += static_cast<char>(b * 37 + 11);
    const struct {
        std::string name;
        std::function<void()> make;
        std::string reason;
    } cases[] = {
        {"random binary", [&] { RegistryFolder.Write("HKEY_LOCAL_MACHINE.ini", binary); },
         "The registry file " + hive + " is damaged at line 1: a control character."},
        {"line without =",
         [&] {
             WritePath(Install.Path().string());
             RegistryFolder.Write("HKEY_LOCAL_MACHINE.ini",
                                  testing::ReadWholeFile(hive) + "this line has no equals sign\n");
         },
         "The registry file " + hive + " is damaged at line 3: a line without \"=\"."},
        {"FIFO", [&] { ::mkfifo(hive.c_str(), 0600); },
         "The registry file " + hive + " is a FIFO, not a regular file; it was not opened."},
    };
    // Each case starts with no hive and no message file, so nothing from the previous case is
    // read.
    for (const auto& c : cases) {
        std::filesystem::remove(hive);
        std::filesystem::remove(Output.Path() / "messages.txt");
        c.make();
        // Snapshot of the hive, where it is a regular file, to show the program left it untouched;
        // the FIFO is not read here.
        const std::string before = std::filesystem::is_regular_file(hive) ? testing::ReadWholeFile(hive) : "";
        int exitCode = -1;
        // RefusalMessage puts the reason inside the same warning frame as the installation
        // messages.
        EXPECT_EQ(RunProgram(exitCode), Recorded(RefusalMessage(c.reason))) << c.name;
        EXPECT_EQ(exitCode, 1) << c.name;
        if (std::filesystem::is_regular_file(hive)) {
            EXPECT_EQ(testing::ReadWholeFile(hive), before) << c.name;
        }
    }
}

TEST(StartWithoutDisplay, SaysSoInOneLineAndEndsWithStatusOne) {
    // No display of any kind, as in a terminal without a desktop, and one that cannot be reached.
    for (const char* display : {"", "DISPLAY=:4711 "}) {
        // env -u removes the display variables; the second case adds a DISPLAY that cannot be
        // reached, the splash time is set to 0, and timeout ends the run if it hangs.
        const testing::CommandResult start = testing::RunCommand(
            std::string(
                "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM QTWEBENGINE_DISABLE_SANDBOX=1 ") +
            display + "MIRTOVAN_SPLASH_MS=0 timeout 60 '" MIRTOVAN_PATH "'");
        // Either way the program prints one line and exits with status 1.
        EXPECT_EQ(start.ExitCode, 1) << display;
        EXPECT_EQ(start.Output,
                  "mirtovan: no display to show the window on (is DISPLAY or WAYLAND_DISPLAY set?)\n")
            << display;
    }
}

} // namespace
} // namespace mirtovan
