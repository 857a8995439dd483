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

// Both paths come from the build as macros, so the tests read the fixture datasets and the demo
// install in place.
const std::string Fixtures = MIRTOVAN_IMPORT_FIXTURES;
const std::string DemoInstall = MIRTOVAN_DEMO_DIR;

// A sorted snapshot of every entry under folder as "relative-path size" or "relative-path dir", so
// two snapshots are equal only when nothing was added, removed or resized. The error_code overload
// makes a missing folder give an empty set instead of throwing.
std::set<std::string> Listing(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        names.insert(entry.path().lexically_relative(folder).string() + " " +
                     (entry.is_regular_file() ? std::to_string(entry.file_size()) : "dir"));
    return names;
}

// Every test gets a fresh Home holding its own settings folder, in which the demo install is
// recorded before the test body runs.
class ImportToolTest : public ::testing::Test {
protected:
    // The install tool is run with --registry-dir into the test's own folder; a failing ASSERT
    // here stops the test before it can run against missing settings.
    void SetUp() override {
        // The settings record the demo install, whose resource library a new folder gets a copy of.
        fs::create_directory(Registry());
        const CommandResult recorded = RunCommand(std::string(MIRTOVAN_INSTALL_PATH) + " --registry-dir '" +
                                                  Registry() + "' '" + DemoInstall + "'");
        ASSERT_EQ(recorded.ExitCode, 0) << recorded.Output;
    }

    // Kept inside Home so that every run writes its settings into the temporary folder only.
    std::string Registry() const { return (Home.Path() / "registry").string(); }

    // The settings folder is given through the MIRTOVAN_REGISTRY_DIR environment variable of the
    // shell command; arguments go in unchanged, so callers must wrap paths in single quotes
    // themselves.
    CommandResult Import(const std::string& arguments) const {
        return RunCommand("MIRTOVAN_REGISTRY_DIR='" + Registry() + "' " + MIRTOVAN_IMPORT_PATH + " " +
                          arguments);
    }

    // Home and everything under it last as long as one test.
    TemporaryDirectory Home;
};

} // namespace

// A folder that does not exist yet gets the database and a copy of the resource library, is
// recorded in the settings, and then opens in the reader.
TEST_F(ImportToolTest, NewFolderIsMadeWholeAndRecorded) {
    const std::string folder = (Home.Path() / "hadith").string();
    const CommandResult run = Import("'" + Fixtures + "/bukhari.json' '" + folder + "'");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    // The summary and both notes are looked for as one block, so their wording and their order are
    // checked together.
    EXPECT_NE(run.Output.find("Imported 7 hadiths in 3 books as Shahi Bukhari: " + folder +
                              "/Bukhari32.dll\nReferences are BOOK:NUMBER, for example 2:8.\n"
                              "Note: 2 entries without English text kept with their Arabic.\n"
                              "Note: 1 entry with neither English nor Arabic text left out.\n"),
              std::string::npos)
        << run.Output;
    // The "Path = " line appears only when a folder is recorded; the existing-folder test expects
    // it to be absent.
    EXPECT_NE(run.Output.find("Path = " + folder), std::string::npos) << run.Output;
    EXPECT_EQ(Listing(Home.Path()).count("hadith dir"), 1u);
    const auto files = Listing(folder);
    // The set is sorted by name, so Bukhari32.dll comes before QorvRes32.dll; substr(0, 13) cuts
    // each entry to its 13-character file name and drops the size.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files.begin()->substr(0, 13), "Bukhari32.dll");
    EXPECT_EQ(std::next(files.begin())->substr(0, 13), "QorvRes32.dll");
    EXPECT_NE(ReadWholeFile(Registry() + "/HKEY_LOCAL_MACHINE.ini").find(folder), std::string::npos);

    // The recorder collects the reader's messages; an empty list after opening means the book list
    // and pages were read without complaint.
    MessageRecorder messages;
    ReadingState state;
    FindInstalledCollections(state, folder);
    OpenCollection(state, ShahiBukhari);
    EXPECT_EQ(state.Books.Count(), 3);
    EXPECT_TRUE(messages.Take().empty());
}

// A folder the user already has gets only the database and is not recorded; importing the same
// collection again is refused unless --replace is given.
TEST_F(ImportToolTest, ExistingFolderGetsTheDatabaseOnlyAndKeepsAnotherUnlessReplacing) {
    const std::string folder = (Home.Path() / "existing").string();
    fs::create_directory(folder);
    const CommandResult first = Import("--collection Muslim '" + Fixtures + "/muslim.json' '" + folder + "'");
    ASSERT_EQ(first.ExitCode, 0) << first.Output;
    EXPECT_EQ(first.Output.find("Path ="), std::string::npos) << "an existing folder is not recorded";
    const auto before = Listing(folder);
    // One file only: no resource library is copied into an existing folder.
    EXPECT_EQ(before.size(), 1u);

    const CommandResult again = Import("'" + Fixtures + "/muslim.json' '" + folder + "'");
    // Refused with exit code 2, and the listing below proves the earlier database was left as it
    // was.
    EXPECT_EQ(again.ExitCode, 2);
    EXPECT_NE(again.Output.find("already holds Muslim32.dll; give --replace to replace it"),
              std::string::npos)
        << again.Output;
    EXPECT_EQ(Listing(folder), before);
    // The same import succeeds once --replace is given.
    EXPECT_EQ(Import("--replace '" + Fixtures + "/muslim.json' '" + folder + "'").ExitCode, 0);
}

// The progress line is written only when output goes to a terminal; piped output must hold no
// percentage at all.
TEST_F(ImportToolTest, ProgressLineOnATerminalOnly) {
    // script gives the command a pseudo-terminal; without it the terminal case cannot be run, so
    // the test stops with a hint.
    ASSERT_TRUE(HaveProgram("script")) << "install bsdutils";
    const std::string command = "MIRTOVAN_REGISTRY_DIR='" + Registry() + "' " + MIRTOVAN_IMPORT_PATH + " '" +
                                Fixtures + "/bukhari.json' '" + (Home.Path() / "t").string() + "'";
    // -q keeps script's own messages out, -e passes on the command's exit code, -c runs the
    // command, and the typescript goes to /dev/null.
    const CommandResult terminal = RunCommand("script -qec \"" + command + "\" /dev/null");
    ASSERT_EQ(terminal.ExitCode, 0) << terminal.Output;
    // Each update starts with a carriage return so it writes over the last one; 3 of 7 is 42.86%
    // and shows as 42, 4 of 7 as 57, so percentages are cut down, not rounded.
    EXPECT_NE(terminal.Output.find("\rmirtovan-import: bukhari.json: 42% (3 of 7 hadiths)\rmirtovan-import: "
                                   "bukhari.json: 57% (4 of 7 hadiths)"),
              std::string::npos)
        << terminal.Output;
    EXPECT_NE(terminal.Output.find("100% (7 of 7 hadiths)\r\n"), std::string::npos) << terminal.Output;
    // --replace is needed because the terminal run already wrote this collection into the same
    // folder.
    const CommandResult piped =
        Import("--replace '" + Fixtures + "/bukhari.json' '" + (Home.Path() / "t").string() + "'");
    ASSERT_EQ(piped.ExitCode, 0) << piped.Output;
    EXPECT_EQ(piped.Output.find('%'), std::string::npos) << piped.Output;
}

// Help and version exit 0, no arguments at all exits 2, and a --collection name that is not a
// known collection is refused with exit 2.
TEST_F(ImportToolTest, CommandLine) {
    const CommandResult help = Import("--help");
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_NE(help.Output.find("DATASET... INSTALL_DIR"), std::string::npos) << help.Output;
    const CommandResult version = Import("--version");
    EXPECT_EQ(version.ExitCode, 0);
    // VersionNumber comes from ProductInfo.h, so the printed version must be the one the build
    // uses.
    EXPECT_NE(version.Output.find("mirtovan-import " + std::string(VersionNumber)), std::string::npos);
    EXPECT_EQ(Import("").ExitCode, 2);
    const CommandResult fiqh =
        Import("--collection fiqh '" + Fixtures + "/bukhari.json' '" + (Home.Path() / "f").string() + "'");
    EXPECT_EQ(fiqh.ExitCode, 2);
    EXPECT_NE(fiqh.Output.find("--collection fiqh is none of"), std::string::npos) << fiqh.Output;
}

// Every broken dataset, imported with --replace into both a new folder and an existing one, must
// exit 1, print its reason and "Nothing was written.", and leave Home's listing unchanged.
TEST_F(ImportToolTest, BadFilesWriteNothing) {
    const std::string good = ReadWholeFile(Fixtures + "/muslim.json");
    std::string duplicate = good;
    // Thirteen characters cover "idInBook": 7 exactly; the copy gets number 4 a second time, and
    // the message names the entry's position in the file (fifth) as well as its number.
    duplicate.replace(duplicate.find("\"idInBook\": 7"), 13, "\"idInBook\": 4");
    std::string overflowing = good;
    // 1e400 is beyond the range of a double, so the parser's own overflow text is passed on after
    // "the file is not JSON".
    overflowing.replace(overflowing.find("\"idInBook\": 7"), 13, "\"idInBook\": 1e400");
    std::string unknown = good;
    // With the title changed and the file named collection.json, neither the title nor the file
    // name tells which collection it is.
    unknown.replace(unknown.find("Sahih Muslim"), 12, "Another Book");
    // The cut copy loses its last 40 bytes, so the JSON is unfinished and is reported the same way
    // as a file that was never JSON.
    const std::pair<std::string, std::string> cases[] = {
        {"", "the file is empty"},
        {"<html>not JSON</html>", "the file is not JSON"},
        {good.substr(0, good.size() - 40), "the file is not JSON"},
        {R"({"hadiths": []})", "the collection has no \"metadata\""},
        {duplicate, "hadith 5 of the file (number 4) has a number that an earlier hadith has"},
        {overflowing, "the file is not JSON (number overflow parsing '1e400')"},
        {unknown, "cannot tell which collection the file holds; name it with --collection"},
    };
    const std::string existing = (Home.Path() / "existing").string();
    fs::create_directory(existing);
    // The user's own Muslim32.dll must survive even with --replace, because a bad file stops the
    // import before anything is replaced.
    Home.Write("existing/Muslim32.dll", "the user's own");
    for (const auto& [json, message] : cases) {
        // The dataset is written before the snapshot, so the snapshot already includes it and only
        // the import's own changes could break the comparison.
        const std::string file = Home.Write("collection.json", json);
        const auto before = Listing(Home.Path());
        // The new folder must not be created, and the existing one must keep its file unchanged.
        for (const std::string& folder : {(Home.Path() / "new").string(), existing}) {
            const CommandResult run = Import("--replace '" + file + "' '" + folder + "'");
            EXPECT_EQ(run.ExitCode, 1) << message;
            EXPECT_NE(run.Output.find(message), std::string::npos) << run.Output;
            EXPECT_NE(run.Output.find("Nothing was written."), std::string::npos) << run.Output;
            EXPECT_EQ(Listing(Home.Path()), before) << message;
        }
    }
}

// A folder of chapter files imports like a single file, and a --collection that contradicts the
// file's title is refused unless --force is given.
TEST_F(ImportToolTest, ChapterFilesAndAContradictingCollection) {
    const std::string folder = (Home.Path() / "dawud").string();
    const CommandResult chapters = Import("'" + Fixtures + "/abudawud' '" + folder + "'");
    ASSERT_EQ(chapters.ExitCode, 0) << chapters.Output;
    EXPECT_NE(chapters.Output.find("Imported 3 hadiths in 2 books as Abu Dawud"), std::string::npos)
        << chapters.Output;

    const std::string muslim = (Home.Path() / "muslim").string();
    const CommandResult refused =
        Import("--collection muslim '" + Fixtures + "/bukhari.json' '" + muslim + "'");
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_NE(refused.Output.find("bukhari.json: its title (Sahih al-Bukhari) names Shahi Bukhari, not Shahi "
                                  "Muslim; give --force to import it as Shahi Muslim all the same"),
              std::string::npos)
        << refused.Output;
    // The refusal happens before the target folder is made.
    EXPECT_FALSE(fs::exists(muslim));
    const CommandResult forced =
        Import("--force --collection muslim '" + Fixtures + "/bukhari.json' '" + muslim + "'");
    EXPECT_EQ(forced.ExitCode, 0) << forced.Output;
    // With --force the file is imported under the chosen collection's file name, Muslim32.dll.
    EXPECT_TRUE(fs::exists(muslim + "/Muslim32.dll"));
}

TEST_F(ImportToolTest, OddTargetsAndUnrecordableFoldersLeaveNothing) {
    const std::string link = (Home.Path() / "dangling").string();
    // The link points at a path that does not exist, so it is left dangling.
    fs::create_symlink(Home.Path() / "nowhere", link);
    const auto before = Listing(Home.Path());
    const CommandResult dangling = Import("'" + Fixtures + "/bukhari.json' '" + link + "'");
    EXPECT_EQ(dangling.ExitCode, 2);
    EXPECT_NE(dangling.Output.find(link + " is a link to " + (Home.Path() / "nowhere").string() +
                                   ", which does not exist"),
              std::string::npos)
        << dangling.Output;
    // The refusal is worded by the tool itself and does not pass on the text of a std::filesystem
    // exception.
    EXPECT_EQ(dangling.Output.find("filesystem error"), std::string::npos) << dangling.Output;
    EXPECT_EQ(Listing(Home.Path()), before);

    // The settings folder is a file: the new folder cannot be recorded, so it goes again.
    const std::string notAFolder = Home.Write("settings-file", "");
    const std::string folder = (Home.Path() / "unrecorded").string();
    // --registry-dir takes precedence over the MIRTOVAN_REGISTRY_DIR that Import sets, so the
    // settings point at a plain file.
    const CommandResult unrecorded =
        Import("--registry-dir '" + notAFolder + "' '" + Fixtures + "/bukhari.json' '" + folder + "'");
    // Recording fails after the folder was made, so the folder is removed again and no "Imported"
    // summary is printed.
    EXPECT_EQ(unrecorded.ExitCode, 2);
    EXPECT_NE(
        unrecorded.Output.find("cannot record " + folder + " in " + notAFolder + "/HKEY_LOCAL_MACHINE.ini"),
        std::string::npos)
        << unrecorded.Output;
    EXPECT_NE(unrecorded.Output.find("the new folder was removed again. Nothing was written."),
              std::string::npos);
    EXPECT_EQ(unrecorded.Output.find("Imported"), std::string::npos) << unrecorded.Output;
    EXPECT_FALSE(fs::exists(folder));
}

// The command-line reader shows, searches and exports an imported collection with &, <, > and |
// printed as characters rather than as the references stored in the database.
TEST_F(ImportToolTest, TheCommandLineToolPrintsWhatThePageShows) {
    const std::string folder = (Home.Path() / "hadith").string();
    ASSERT_EQ(Import("'" + Fixtures + "/bukhari.json' '" + folder + "'").ExitCode, 0);
    const std::string cli = std::string(MIRTOVAN_CLI_PATH) + " --install '" + folder + "' ";
    const CommandResult show = RunCommand(cli + "show bukhari 1:2");
    EXPECT_EQ(show.ExitCode, 0);
    // The heading, the English text with its escapes undone, an empty line, and then the Arabic in
    // UTF-8.
    EXPECT_EQ(show.Output, "Book 1. Revelation. Hadith 002.\nKhutba & prayer <b> | after a bar\n\n"
                           "\xD9\x82\xD9\x8E\xD8\xA7\xD9\x84\xD9\x8E \xD8\xA7\xD9\x84\xD9\x92\xD8\xAE"
                           "\xD9\x8F\xD8\xB7\xD9\x92\xD8\xA8\xD9\x8E\xD8\xA9\xD9\x8F \xD9\x88\xD9\x8E"
                           "\xD8\xA7\xD9\x84\xD8\xB5\xD9\x8E\xD9\x91\xD9\x84\xD8\xA7\xD9\x8E\xD8\xA9"
                           "\xD9\x8F\n");
    const CommandResult json = RunCommand(cli + "show --json bukhari 2:9");
    EXPECT_NE(json.Output.find("\"subject\":\"Hadith from Shahi Bukhari.\""), std::string::npos)
        << json.Output;
    EXPECT_NE(json.Output.find("Narrated By Ab\xC5\xAB Hurayra : Faith has sixty-odd branches"),
              std::string::npos)
        << json.Output;
    const CommandResult search = RunCommand(cli + "search bukhari faith");
    EXPECT_EQ(search.Output, "Book 2. Belief. Hadith 009.\nFound : 1.\n");
    // The export must have no "Volumn" line and no escapes; lines end in CRLF, and a line of
    // dashes underlines each heading.
    const CommandResult exported = RunCommand(cli + "export bukhari 1");
    EXPECT_EQ(exported.Output.find("Volumn"), std::string::npos);
    EXPECT_EQ(exported.Output.find("&amp;"), std::string::npos);
    EXPECT_NE(exported.Output.find("Book 001, Hadith Number 002.\r\n-----------------------------\r\n"
                                   "Khutba & prayer <b> | after a bar\r\n\r\n\xD9\x82"),
              std::string::npos)
        << exported.Output;
    // The narrator line begins with "Narated", the name keeps its marks in UTF-8, and the blank
    // line between paragraphs survives the export.
    EXPECT_NE(exported.Output.find(
                  "Narated By \xCA\xBFUmar bin Al-Kha\xE1\xB9\xAD\xE1\xB9\xAD\xC4\x81"
                  "b : I "
                  "heard the Messenger (\xEF\xB7\xBA) say: \"Deeds are judged by their aims.\"\r\n\r\n"
                  "A second paragraph of our own."),
              std::string::npos)
        << exported.Output;
}
