// SPDX-License-Identifier: GPL-3.0-or-later
// mirtovan-import run as a whole program: a new install folder made and recorded, an existing one added to,
// and bad files refused with nothing written.
#include "data/ProductInfo.h"
#include "reading/ReadingState.h"
#include "support/MessageRecorder.h"
#include "support/RunCommand.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace mirtovan;
using namespace mirtovan::testing;
namespace fs = std::filesystem;

namespace {

const std::string Fixtures = MIRTOVAN_IMPORT_FIXTURES;
const std::string DemoInstall = MIRTOVAN_DEMO_DIR;

std::set<std::string> Listing(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        names.insert(entry.path().lexically_relative(folder).string() + " " +
                     (entry.is_regular_file() ? std::to_string(entry.file_size()) : "dir"));
    return names;
}

class ImportToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings record the demo install, whose resource library a new folder gets a copy of.
        fs::create_directory(Registry());
        const CommandResult recorded = RunCommand(std::string(MIRTOVAN_INSTALL_PATH) + " --registry-dir '" +
                                                  Registry() + "' '" + DemoInstall + "'");
        ASSERT_EQ(recorded.ExitCode, 0) << recorded.Output;
    }

    std::string Registry() const { return (Home.Path() / "registry").string(); }

    CommandResult Import(const std::string& arguments) const {
        return RunCommand("MIRTOVAN_REGISTRY_DIR='" + Registry() + "' " + MIRTOVAN_IMPORT_PATH + " " +
                          arguments);
    }

    TemporaryDirectory Home;
};

} // namespace

TEST_F(ImportToolTest, NewFolderIsMadeWholeAndRecorded) {
    const std::string folder = (Home.Path() / "hadith").string();
    const CommandResult run = Import("'" + Fixtures + "/bukhari.json' '" + folder + "'");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find("Imported 6 hadiths in 4 books as Shahi Bukhari: " + folder + "/Bukhari32.dll"),
              std::string::npos)
        << run.Output;
    EXPECT_NE(run.Output.find("Path = " + folder), std::string::npos) << run.Output;
    EXPECT_EQ(Listing(Home.Path()).count("hadith dir"), 1u);
    const auto files = Listing(folder);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files.begin()->substr(0, 13), "Bukhari32.dll");
    EXPECT_EQ(std::next(files.begin())->substr(0, 13), "QorvRes32.dll");
    EXPECT_NE(ReadWholeFile(Registry() + "/HKEY_LOCAL_MACHINE.ini").find(folder), std::string::npos);

    MessageRecorder messages;
    ReadingState state;
    FindInstalledCollections(state, folder);
    OpenCollection(state, ShahiBukhari);
    EXPECT_EQ(state.Books.Count(), 4);
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(ImportToolTest, ExistingFolderGetsTheDatabaseOnlyAndKeepsAnotherUnlessReplacing) {
    const std::string folder = (Home.Path() / "existing").string();
    fs::create_directory(folder);
    const CommandResult first = Import("--collection Muslim '" + Fixtures + "/muslim.json' '" + folder + "'");
    ASSERT_EQ(first.ExitCode, 0) << first.Output;
    EXPECT_EQ(first.Output.find("Path ="), std::string::npos) << "an existing folder is not recorded";
    const auto before = Listing(folder);
    EXPECT_EQ(before.size(), 1u);

    const CommandResult again = Import("'" + Fixtures + "/muslim.json' '" + folder + "'");
    EXPECT_EQ(again.ExitCode, 2);
    EXPECT_NE(again.Output.find("already holds Muslim32.dll; give --replace to replace it"),
              std::string::npos)
        << again.Output;
    EXPECT_EQ(Listing(folder), before);
    EXPECT_EQ(Import("--replace '" + Fixtures + "/muslim.json' '" + folder + "'").ExitCode, 0);
}

TEST_F(ImportToolTest, ProgressLineOnATerminalOnly) {
    ASSERT_TRUE(HaveProgram("script")) << "install bsdutils";
    const std::string command = "MIRTOVAN_REGISTRY_DIR='" + Registry() + "' " + MIRTOVAN_IMPORT_PATH + " '" +
                                Fixtures + "/bukhari.json' '" + (Home.Path() / "t").string() + "'";
    const CommandResult terminal = RunCommand("script -qec \"" + command + "\" /dev/null");
    ASSERT_EQ(terminal.ExitCode, 0) << terminal.Output;
    EXPECT_NE(terminal.Output.find("\rmirtovan-import: bukhari.json: 50% (3 of 6 hadiths)\rmirtovan-import: "
                                   "bukhari.json: 66% (4 of 6 hadiths)"),
              std::string::npos)
        << terminal.Output;
    EXPECT_NE(terminal.Output.find("100% (6 of 6 hadiths)\r\n"), std::string::npos) << terminal.Output;
    const CommandResult piped =
        Import("--replace '" + Fixtures + "/bukhari.json' '" + (Home.Path() / "t").string() + "'");
    ASSERT_EQ(piped.ExitCode, 0) << piped.Output;
    EXPECT_EQ(piped.Output.find('%'), std::string::npos) << piped.Output;
}

TEST_F(ImportToolTest, CommandLine) {
    const CommandResult help = Import("--help");
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_NE(help.Output.find("DATASET.json"), std::string::npos);
    const CommandResult version = Import("--version");
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_NE(version.Output.find("mirtovan-import " + std::string(VersionNumber)), std::string::npos);
    EXPECT_EQ(Import("").ExitCode, 2);
    const CommandResult fiqh =
        Import("--collection fiqh '" + Fixtures + "/bukhari.json' '" + (Home.Path() / "f").string() + "'");
    EXPECT_EQ(fiqh.ExitCode, 2);
    EXPECT_NE(fiqh.Output.find("--collection fiqh is none of"), std::string::npos) << fiqh.Output;
}

TEST_F(ImportToolTest, BadFilesWriteNothing) {
    const std::string good = ReadWholeFile(Fixtures + "/muslim.json");
    std::string duplicate = good;
    duplicate.replace(duplicate.find("\"idInBook\": 7"), 13, "\"idInBook\": 5");
    std::string withoutText = good;
    withoutText.replace(withoutText.find("Cleanliness is half of faith."), 29, "");
    std::string unknown = good;
    unknown.replace(unknown.find("Sahih Muslim"), 12, "Another Book");
    const std::pair<std::string, std::string> cases[] = {
        {"", "the file is empty"},
        {"<html>not JSON</html>", "the file is not JSON"},
        {good.substr(0, good.size() - 40), "the file is not JSON"},
        {R"({"hadiths": []})", "the collection has no \"metadata\""},
        {duplicate, "hadith 4 of the file (number 5) has a number that an earlier hadith has"},
        {withoutText, "hadith 3 of the file (number 5) has no English text"},
        {unknown, "cannot tell which collection the file holds; name it with --collection"},
    };
    const std::string existing = (Home.Path() / "existing").string();
    fs::create_directory(existing);
    Home.Write("existing/Muslim32.dll", "the user's own");
    for (const auto& [json, message] : cases) {
        const std::string file = Home.Write("collection.json", json);
        const auto before = Listing(Home.Path());
        for (const std::string& folder : {(Home.Path() / "new").string(), existing}) {
            const CommandResult run = Import("--replace '" + file + "' '" + folder + "'");
            EXPECT_EQ(run.ExitCode, 1) << message;
            EXPECT_NE(run.Output.find(message), std::string::npos) << run.Output;
            EXPECT_NE(run.Output.find("Nothing was written."), std::string::npos) << run.Output;
            EXPECT_EQ(Listing(Home.Path()), before) << message;
        }
    }
}
