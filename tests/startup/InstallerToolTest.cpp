// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real mirtovan-install and reads what it recorded the way start-up does.

#include "data/ProductInfo.h"
#include "platform/registry/TAMReg.h"
#include "startup/InstallationCheck.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace mirtovan;
using mirtovan::testing::TemporaryDirectory;

namespace {

// Exit code and both output streams of one installer run, kept as standard strings so the tests
// can search them.
struct ToolRun {
    int ExitCode = -1;
    std::string Output;
    std::string Errors;
};

class InstallerToolTest : public ::testing::Test {
protected:
    // The installer runs in work, a sibling of opt, so the relative argument ../opt/./mirtovan/
    // used below leads to the install folder.
    void SetUp() override {
        std::filesystem::create_directories(Install());
        std::filesystem::create_directories(folder.Path() / "work");
    }

    std::string Install() const { return (folder.Path() / "opt" / "mirtovan").string(); }
    QString Registry() const { return QString::fromStdString((folder.Path() / "registry").string()); }

    // An empty environment leaves the child with the test's own; a run still going after 60
    // seconds is reported with EXPECT, because a helper that returns a value cannot use ASSERT.
    ToolRun Run(const QStringList& arguments, const QProcessEnvironment& environment = {}) const {
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString((folder.Path() / "work").string()));
        if (!environment.isEmpty())
            process.setProcessEnvironment(environment);
        process.start(QStringLiteral(INSTALLER_PATH), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    // Start-up's reads and check, through the settings component, on the registry folder.
    InstallationCheckResult CheckAsStartUp(std::string* path = nullptr) const {
        // Points the settings component at the test's registry folder while the reads below run.
        const mirtovan::testing::ScopedEnvironmentVariable registry("MIRTOVAN_REGISTRY_DIR",
                                                                    Registry().toStdString());
        // Root HKEY_LOCAL_MACHINE and an empty subkey read the values straight from ProductKey;
        // the key is activated before the reads and deactivated after them.
        TAMReg reg{std::string(ProductKey)};
        reg.SetRootKey(TRootKey::HKeyLocalMachine);
        reg.SetSubKey("");
        reg.SetActive(true);
        const std::string pathValue = reg.ReadValue("Path");
        // ReadScrambledValue returns ResourceID unscrambled, the decimal text that
        // CheckInstallation compares.
        const std::string resourceId = reg.ReadScrambledValue("ResourceID");
        reg.SetActive(false);
        if (path)
            *path = pathValue;
        return CheckInstallation(pathValue, resourceId);
    }

    TemporaryDirectory folder;
};

} // namespace

TEST_F(InstallerToolTest, RecordsTheFolderSoThatStartUpPassesUntilTheLibraryChanges) {
    folder.Write("opt/mirtovan/QorvRes32.dll", "MZ resource library");
    folder.Write("opt/mirtovan/Bukhari32.dll", "MZ collection");
    // A relative folder with a trailing "/" and a ".." part is recorded absolute and plain.
    const ToolRun run = Run({"--registry-dir", Registry(), "../opt/./mirtovan/"});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    // The tool prints the recorded Path on a line of its own, absolute and without the . and ..
    // parts or the trailing slash, and its output also mentions Bukhari32.dll from the folder.
    EXPECT_NE(run.Output.find("Path = " + Install() + "\n"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("Bukhari32.dll"), std::string::npos) << run.Output;

    std::string path;
    EXPECT_EQ(CheckAsStartUp(&path), InstallationCheckResult::Ok);
    EXPECT_EQ(path, Install());

    // One changed byte makes start-up refuse; running the tool again records the new checksum and
    // start-up passes.
    folder.Write("opt/mirtovan/QorvRes32.dll", "MZ resource librarY");
    EXPECT_EQ(CheckAsStartUp(), InstallationCheckResult::ChecksumMismatch);
    ASSERT_EQ(Run({"--registry-dir", Registry(), QString::fromStdString(Install())}).ExitCode, 0);
    EXPECT_EQ(CheckAsStartUp(), InstallationCheckResult::Ok);
}

// Without --registry-dir the tool takes the registry folder from MIRTOVAN_REGISTRY_DIR; an empty
// library still passes, recorded with CRC 0.
TEST_F(InstallerToolTest, WithoutRegistryDirUsesTheEnvironment) {
    folder.Write("opt/mirtovan/QorvRes32.dll", "");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MIRTOVAN_REGISTRY_DIR", Registry());
    ASSERT_EQ(Run({QString::fromStdString(Install())}, environment).ExitCode, 0);
    EXPECT_EQ(CheckAsStartUp(), InstallationCheckResult::Ok);
}

TEST_F(InstallerToolTest, RefusesAndRecordsNothing) {
    // The install folder holds only Bukhari32.dll, and sub holds a folder, not a file, named
    // QorvRes32.dll, so neither folder can be recorded.
    folder.Write("opt/mirtovan/Bukhari32.dll", "MZ collection");
    std::filesystem::create_directories(folder.Path() / "opt" / "mirtovan" / "sub" / "QorvRes32.dll");
    const QString install = QString::fromStdString(Install());
    // stage is never created, so with --destdir the install folder beneath it is not a folder.
    const QString stage = QString::fromStdString((folder.Path() / "stage").string());
    // Mistakes in the command line end with 2, a folder that cannot be recorded with 1.
    const struct {
        QStringList arguments;
        int exitCode;
        std::string message;
    } cases[] = {
        {{"--registry-dir", Registry(), install}, 1, "holds no QorvRes32.dll"},
        {{"--registry-dir", Registry(), install + "/sub"}, 1, "holds no QorvRes32.dll"},
        {{"--registry-dir", Registry(), install + "/missing"}, 1, "is not a folder"},
        {{"--registry-dir", Registry(), "--destdir", stage, install}, 1, "is not a folder"},
        {{}, 2, "missing INSTALL_DIR"},
        {{"--registry-dir", Registry()}, 2, "missing INSTALL_DIR"},
        {{"--registry-dir"}, 2, "Missing value after '--registry-dir'"},
        {{"--bogus", install}, 2, "Unknown option 'bogus'"},
        {{install, install}, 2, "unexpected argument"},
        {{""}, 2, "INSTALL_DIR is empty"},
        {{"--destdir", stage, install}, 2, "--destdir needs --registry-dir"},
        {{"--destdir", stage, "--registry-dir", "registry", install}, 2, "must be absolute"},
        {{"--destdir", stage, "--registry-dir", Registry(), "opt/mirtovan"}, 2, "must be absolute"},
    };
    // Each refusal must end with its exit code and report its message on standard error in exactly
    // one line.
    for (const auto& c : cases) {
        const ToolRun run = Run(c.arguments);
        EXPECT_EQ(run.ExitCode, c.exitCode) << c.message;
        EXPECT_NE(run.Errors.find(c.message), std::string::npos) << run.Errors;
        EXPECT_EQ(std::count(run.Errors.begin(), run.Errors.end(), '\n'), 1) << run.Errors;
    }
    // No refusal may create the hive, so start-up still finds no Path.
    EXPECT_FALSE(QFile::exists(Registry() + "/HKEY_LOCAL_MACHINE.ini"));
    EXPECT_EQ(CheckAsStartUp(), InstallationCheckResult::PathMissing);
}

// With --destdir the tool reads the library under stage + install and writes the hive under stage
// + registry, but records the install path without the stage.
TEST_F(InstallerToolTest, AStagedInstallIsReadUnderTheStageAndRecordedAsInstalled) {
    const std::string stage = (folder.Path() / "stage").string();
    // Install() is absolute, so appending it to stage nests the whole install path inside the
    // stage.
    std::filesystem::create_directories(stage + Install());
    folder.Write("stage" + Install() + "/QorvRes32.dll", "MZ resource library");
    ASSERT_EQ(Run({"--destdir", QString::fromStdString(stage), "--registry-dir", Registry(),
                   QString::fromStdString(Install())})
                  .ExitCode,
              0);
    const std::string staged = stage + Registry().toStdString() + "/HKEY_LOCAL_MACHINE.ini";
    ASSERT_TRUE(std::filesystem::exists(staged));
    // The real registry folder must not even be created.
    EXPECT_FALSE(std::filesystem::exists(Registry().toStdString())) << "nothing is written outside the stage";

    // The package unpacked: the library and the record in their final places.
    folder.Write("opt/mirtovan/QorvRes32.dll", "MZ resource library");
    // The library gets the same bytes as the staged one, so the checksum recorded at staging time
    // still matches.
    std::filesystem::create_directories(Registry().toStdString());
    std::filesystem::copy_file(staged, Registry().toStdString() + "/HKEY_LOCAL_MACHINE.ini");
    std::string path;
    EXPECT_EQ(CheckAsStartUp(&path), InstallationCheckResult::Ok);
    EXPECT_EQ(path, Install());
}
